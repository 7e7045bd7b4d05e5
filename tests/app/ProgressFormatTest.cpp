/*
 * Checks the conversion between a progress record and its binary form in both directions. Sample
 * supplies one filled record, which is written and read back, inspected as a raw object graph,
 * rebuilt in a foreign layout, or spoiled in chosen ways. The graph reader and writer work below
 * the progress format, so a test can see or change single members that the record type hides.
 * Together the tests fix the names, order and types that are written, and what a reader has to
 * accept or refuse.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DotNetWrittenProgress.h"
#include "app/progress/PlayerProgressBinaryFormat.h"
#include "engine/io/IoError.h"
#include "engine/io/NrbfInt32List.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"

namespace {

using Record = EvilPlayerProgressContainer;
using engine::NrbfBinaryType;
using engine::NrbfPrimitiveType;

// Neighbouring members of the same type get different numbers, such as 11 to 16 for the boosters
// and tools, so a swap of two of them breaks the comparison. Negative numbers and INT64_MAX cover
// the signed and the widest values.
Record Sample() {
    Record r;
    r.Coins = 4321;
    r.playerCurrentLevel = 9;
    r.SetPlayerMaxAvailableLevel(77);
    r.scoreTotal = -5;
    r.keysAmount = 8;
    r.Booster1 = 11;
    r.Booster2 = 12;
    r.Booster3 = 13;
    r.Pistol = 14;
    r.Fan = 15;
    r.Rocket = 16;
    r.winStreakCount = 3;
    r.lifeAmount = -1;
    r.lifeTimer = 189388800;
    r.infinityLifeTimerTotalSec = INT64_MAX;
    r.sounds = true;
    r.terms = true;
    r.winStreak = true;
    // The half second checks that fractions of a second survive; the result is dereferenced
    // because this fixed text has to parse.
    r.dailyAdsChestRewardClaimTime = *DateTime::ParseIso("2025-12-31T23:59:59.5Z");
    // An empty list, which has to stay distinct from a missing one: reset() stands for null, and
    // this for a list with no items.
    r.keyProgress = std::vector<int>{};
    r.unlockGiftLevels = std::vector<int>{0, 10, 20};
    r.onPlixKelvoQuestionnaire = true;
    r.amountBallsCollected = 140;
    r.levelOfGiftReceived = 20;
    return r;
}

TEST(ProgressFormat, RoundTripKeepsEveryMember) {
    Record withNullLists = Sample();
    withNullLists.keyProgress.reset();
    withNullLists.unlockGiftLevels.reset();
    // Three states of the lists are covered: present, with one of them empty; both null; and
    // whatever a default record holds.
    for (const Record& record : {Sample(), withNullLists, Record{}}) {
        EXPECT_EQ(PlayerProgressBinaryFormat::Read(PlayerProgressBinaryFormat::Write(record)), record);
    }
}

TEST(ProgressFormat, StreamHoldsOneClassRecordWithTheThirtyFourMembersInOrder) {
    // Decoded with the general graph reader. A mistake made alike in the progress format's Write
    // and Read would pass the round trip, but shows up here.
    const engine::NrbfGraph graph = engine::NrbfReader::Read(PlayerProgressBinaryFormat::Write(Sample()));
    const engine::NrbfClassInfo& info = graph.ClassOf(*graph.Root());
    EXPECT_EQ(info.name, "EvilPlayerProgressContainer");
    EXPECT_EQ(info.libraryName, PlayerProgressBinaryFormat::LibraryName);
    // The letters stand for the stored types: i is Int32, l is Int64, b is Boolean, d is DateTime
    // and L is a list of Int32.
    const std::vector<std::pair<const char*, char>> expected = {{"Coins", 'i'},
                                                                {"playerCurrentLevel", 'i'},
                                                                {"playerMaxAvailableLevelPrivate", 'i'},
                                                                {"scoreTotal", 'l'},
                                                                {"keysAmount", 'i'},
                                                                {"Booster1", 'i'},
                                                                {"Booster2", 'i'},
                                                                {"Booster3", 'i'},
                                                                {"Pistol", 'i'},
                                                                {"Fan", 'i'},
                                                                {"Rocket", 'i'},
                                                                {"winStreakCount", 'i'},
                                                                {"lifeAmount", 'i'},
                                                                {"lifeTimer", 'l'},
                                                                {"infinityLifeTimerTotalSec", 'l'},
                                                                {"music", 'b'},
                                                                {"sounds", 'b'},
                                                                {"terms", 'b'},
                                                                {"_adsIsRemoved", 'b'},
                                                                {"infinityLives", 'b'},
                                                                {"dailyAdsChestRewardClaim", 'b'},
                                                                {"dailyAdsChestRewardClaimTime", 'd'},
                                                                {"activatedInfinityLives", 'b'},
                                                                {"winStreak", 'b'},
                                                                {"keyProgress", 'L'},
                                                                {"applicationPaused", 'b'},
                                                                {"lastPlayedLevelWinStatus", 'b'},
                                                                {"giftTimerClaimStatus", 'b'},
                                                                {"unlockGiftLevels", 'L'},
                                                                {"onPlixPlixLevelsPassed", 'b'},
                                                                {"onPlixKelvoQuestionnaire", 'b'},
                                                                {"shownFirstTime", 'b'},
                                                                {"amountBallsCollected", 'i'},
                                                                {"levelOfGiftReceived", 'i'}};
    // An ASSERT, because the loop uses the expected index on the actual members.
    ASSERT_EQ(info.members.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, kind] = expected[i];
        EXPECT_EQ(info.members[i].name, name);
        const engine::NrbfMemberType& type = info.members[i].type;
        // A list is stored as an object of a named class and has no primitive type, so its class
        // name is compared instead.
        if (kind == 'L') {
            EXPECT_EQ(type.binaryType, NrbfBinaryType::SystemClass) << name;
            EXPECT_EQ(type.className, engine::NrbfInt32List::ClassName) << name;
            continue;
        }
        const NrbfPrimitiveType primitive = kind == 'i'   ? NrbfPrimitiveType::Int32
                                            : kind == 'l' ? NrbfPrimitiveType::Int64
                                            : kind == 'b' ? NrbfPrimitiveType::Boolean
                                                          : NrbfPrimitiveType::DateTime;
        EXPECT_EQ(type.binaryType, NrbfBinaryType::Primitive) << name;
        EXPECT_EQ(type.primitiveType, primitive) << name;
    }
    // The level set to 77 through the setter is stored under the private member's name, which
    // therefore is part of the file format.
    EXPECT_EQ(graph.GetInt32(*graph.Root(), "playerMaxAvailableLevelPrivate"), 77);
}

// These bytes are fixed in a header and do not come from Write, so a change made to Write and Read
// together cannot hide a break with existing files.
TEST(ProgressFormat, ReadsWhatTheDotNetFormatterWrote) {
    const Record record = PlayerProgressBinaryFormat::Read(apptest::DotNetProgress);
    EXPECT_EQ(record.Coins, 1234);
    EXPECT_EQ(record.playerMaxAvailableLevel(), 42);
    // Larger than an Int32 can hold, so reading this member in 32 bits would fail here.
    EXPECT_EQ(record.scoreTotal, 9876543210LL);
    EXPECT_EQ(record.infinityLifeTimerTotalSec, 189392400);
    EXPECT_TRUE(record.infinityLives);
    EXPECT_EQ(record.dailyAdsChestRewardClaimTime.ToIsoString(), "2024-02-29T12:30:00Z");
    EXPECT_EQ(record.keyProgress, (std::vector<int>{0, 3, 2}));
    // A null list comes back as no value, while the second record below gives lists that exist but
    // hold nothing.
    EXPECT_FALSE(record.unlockGiftLevels.has_value());
    EXPECT_EQ(record.levelOfGiftReceived, 10);

    const Record empty = PlayerProgressBinaryFormat::Read(apptest::DotNetProgressWithEmptyLists);
    EXPECT_EQ(empty.keyProgress, std::vector<int>{});
    EXPECT_EQ(empty.unlockGiftLevels, std::vector<int>{});
}

// Another writer: members in another order, one more member, another library, and a list type naming
// another library for Int32.
TEST(ProgressFormat, ReadsMembersByNameWhateverTheWriterCalledItsLibraries) {
    const std::vector<std::uint8_t> original = PlayerProgressBinaryFormat::Write(Sample());
    const engine::NrbfGraph source = engine::NrbfReader::Read(original);
    // A reference has meaning within its own graph. It is used with source below, and lists are
    // rebuilt for the new graph instead of being carried over.
    const engine::NrbfRef root = *source.Root();
    const engine::NrbfClassInfo& shape = source.ClassOf(root);

    engine::NrbfGraph graph;
    // Keeps the class name, which the reader checks, and changes the library name, which it has to
    // ignore.
    engine::NrbfClassInfo info{
        shape.name, "Game.Saves, Version=3.1.0.0, Culture=neutral, PublicKeyToken=null", {}};
    // The list type names another library for Int32 than the usual writer does; the reader must
    // still recognise it as a list of Int32.
    engine::NrbfClassInfo listShape{
        "System.Collections.Generic.List`1[[System.Int32, System.Private.CoreLib, Version=8.0.0.0]]", "", {}};
    listShape.members = {{"_items", engine::NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32)},
                         {"_size", engine::NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)},
                         {"_version", engine::NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)}};
    const std::uint32_t listClass = graph.AddClass(listShape);
    std::vector<engine::NrbfValue> values;
    // An unknown member in first place shifts the positions of the others, so reading by position
    // would fail. From here on, info.members and values have to grow in step.
    info.members.push_back({"futureMember", engine::NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)});
    values.emplace_back(std::int32_t{99});
    // Goes backwards to reverse the member order. The index is unsigned, so it is tested before it
    // is lowered: with 34 members the body sees 33 down to 0, and the loop ends without wrapping.
    for (std::size_t i = shape.members.size(); i-- > 0;) {
        engine::NrbfMember member = shape.members[i];
        engine::NrbfValue value = source.Object(root).values[i];
        if (member.type.binaryType == NrbfBinaryType::SystemClass) {
            member.type = engine::NrbfMemberType::SystemClass(listShape.name);
            // A null list holds no reference and keeps its value; just its declared type changes.
            if (const auto* list = std::get_if<engine::NrbfRef>(&value)) {
                const std::vector<std::int32_t> items = engine::NrbfInt32List::Read(source, *list);
                std::vector<engine::NrbfValue> elements(items.begin(), items.end());
                // The list 0, 10, 20 becomes an array 0, 10, 20, -7 with size 3, and the empty
                // list becomes -7 with size 0. A reader that took the whole array would return the
                // -7.
                elements.emplace_back(std::int32_t{-7});  // spare capacity past the count
                const engine::NrbfRef array = graph.AddPrimitiveArray(NrbfPrimitiveType::Int32, elements);
                // The values follow the order of listShape.members: the array, the count, then the
                // version number.
                value = graph.AddInstance(listClass,
                                          {array, static_cast<std::int32_t>(items.size()), std::int32_t{4}});
            }
        }
        info.members.push_back(member);
        values.push_back(value);
    }
    // Built from the inside out: the class is added first, then its instance, which becomes the
    // root. The lists were added earlier, so the references in values already exist.
    graph.SetRoot(graph.AddInstance(graph.AddClass(info), values));
    // Equality with the sample also shows that the extra member was skipped without harm to the
    // others.
    EXPECT_EQ(PlayerProgressBinaryFormat::Read(engine::NrbfWriter::Write(graph)), Sample());
}

TEST(ProgressFormat, RefusesBytesThatAreNoProgressRecord) {
    const std::vector<std::uint8_t> good = PlayerProgressBinaryFormat::Write(Sample());
    const engine::NrbfGraph source = engine::NrbfReader::Read(good);

    // Makes a variant of the good stream: change edits copies of the root's class and values, and
    // a new root is built from them. The graph is copied for each variant, so the cases do not
    // affect one another.
    auto withShape = [&](auto change) {
        engine::NrbfGraph graph = source;
        engine::NrbfClassInfo info = graph.ClassOf(*graph.Root());
        std::vector<engine::NrbfValue> values = graph.Object(*graph.Root()).values;
        change(info, values);
        // The unchanged objects keep their indexes; only the root is new.
        graph.SetRoot(graph.AddInstance(graph.AddClass(info), values));
        return engine::NrbfWriter::Write(graph);
    };
    // The first two cases are spoiled as bytes. The others are well-formed streams that differ
    // from a progress record in one respect, so the refusal has to come from the check of class
    // name, members or types.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"cut short",
         std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"not the format", std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'}},
        {"another class", withShape([](auto& info, auto&) { info.name = "PlayerSettings"; })},
        {"a member missing", withShape([](auto& info, auto& values) {
             // The member and its value go together, which keeps the stream consistent; the
             // missing Coins is then the one thing wrong.
             info.members.erase(info.members.begin());
             values.erase(values.begin());
         })},
        {"a member of another type", withShape([](auto& info, auto& values) {
             // The number 1234 would fit into an Int32, yet the record is refused, because the
             // stored type has to match and is not converted.
             info.members[0].type = engine::NrbfMemberType::Primitive(NrbfPrimitiveType::Int64);
             values[0] = std::int64_t{1234};
         })},
    };
    for (const auto& [what, bytes] : cases) {
        // An EXPECT lets the remaining cases run after a failure, and the label tells which one
        // failed. Another exception type would fail the test too.
        EXPECT_THROW(PlayerProgressBinaryFormat::Read(bytes), engine::IoError) << what;
    }
}

}  // namespace

/*
 * Converts a progress record to and from bytes by walking one table, Members(), that pairs each
 * stored name with a pointer to its field. Write and Read expand that table with std::apply, and
 * the field's C++ type picks the helper overload: TypeOf and ValueOf when writing, ReadInto when
 * reading. A field of a new type therefore needs all three overloads, while one of a known type
 * needs only its table entry. The engine's graph sits between the record and the bytes in both
 * directions.
 */
#include "app/progress/PlayerProgressBinaryFormat.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfInt32List.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"

namespace progress_format {

using engine::NrbfGraph;
using engine::NrbfMemberType;
using engine::NrbfPrimitiveType;
using engine::NrbfRef;
using engine::NrbfValue;
using IntList = std::optional<std::vector<std::int32_t>>;

// One table entry. T differs from entry to entry and is what selects the helper overloads, so the
// entries are held in a tuple and not in an array.
template <class T>
struct Member {
    std::string_view name;
    T EvilPlayerProgressContainer::*field;
};

// Deduces T from the pointer, so a table line cannot state a type that disagrees with its field.
template <class T>
constexpr Member<T> M(std::string_view name, T EvilPlayerProgressContainer::*field) {
    return {name, field};
}

// In the TypeOf overloads the argument only selects the overload and its value is ignored. Each
// must declare the same type that ValueOf produces for that field, since the two results describe
// one member.
NrbfMemberType TypeOf(std::int32_t) {
    return NrbfMemberType::Primitive(NrbfPrimitiveType::Int32);
}
NrbfMemberType TypeOf(std::int64_t) {
    return NrbfMemberType::Primitive(NrbfPrimitiveType::Int64);
}
NrbfMemberType TypeOf(bool) {
    return NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean);
}
NrbfMemberType TypeOf(const DateTime&) {
    return NrbfMemberType::Primitive(NrbfPrimitiveType::DateTime);
}
// The declared type is the same for a null list and a filled one; only the value tells them apart.
NrbfMemberType TypeOf(const IntList&) {
    return engine::NrbfInt32List::MemberType();
}

// The graph is passed to every ValueOf overload so that the fold in Write can call them alike;
// only the list overload adds to it.
NrbfValue ValueOf(NrbfGraph&, std::int32_t value) {
    return value;
}
NrbfValue ValueOf(NrbfGraph&, std::int64_t value) {
    return value;
}
NrbfValue ValueOf(NrbfGraph&, bool value) {
    return value;
}
// Ticks pass through unchanged. The cast relies on both kind enumerations using the same numbers.
NrbfValue ValueOf(NrbfGraph&, const DateTime& value) {
    return engine::NrbfDateTime{value.ticks, static_cast<engine::NrbfDateTimeKind>(value.kind)};
}
// An absent list is written as null and an empty one as a real list object, so the two stay
// distinct when read back.
NrbfValue ValueOf(NrbfGraph& graph, const IntList& list) {
    if (!list) return std::monostate{};
    return engine::NrbfInt32List::Add(graph, *list);
}

// Ends right after the comma that follows the element type, so the library name that comes next is
// left open.
constexpr std::string_view ListClassPrefix = "System.Collections.Generic.List`1[[System.Int32,";

// A list of 32-bit integers by its members' names, whichever library its type name gives for Int32.
std::vector<std::int32_t> ReadIntList(const NrbfGraph& graph, NrbfRef list, std::string_view member) {
    const std::string& className = graph.ClassOf(list).name;
    // Searching from position 0 backwards makes this a pure starts-with test.
    if (className.rfind(ListClassPrefix, 0) != 0) {
        throw engine::NrbfError("member '" + std::string(member) + "' holds a '" + className +
                                "', not a list of Int32");
    }
    const std::int32_t size = graph.GetInt32(list, "_size");
    const auto items = graph.GetRef(list, "_items");
    const engine::NrbfObject* array = items ? &graph.Object(*items) : nullptr;
    // std::get below would throw std::bad_variant_access on another element type, so the type is
    // settled here, where the error can name the member.
    if (array != nullptr && (array->kind != engine::NrbfObjectKind::PrimitiveArray ||
                             array->elementType != NrbfPrimitiveType::Int32)) {
        throw engine::NrbfError("the elements of member '" + std::string(member) + "' are no Int32 array");
    }
    // A null array counts as capacity 0, so it is accepted only together with a count of 0.
    const std::size_t capacity = array ? array->values.size() : 0;
    // The array may be longer than the list, as its tail is spare room: a count of 3 over 4
    // elements yields the first three, while a count of 5 over 4 throws.
    if (size < 0 || static_cast<std::size_t>(size) > capacity) {
        throw engine::NrbfError("member '" + std::string(member) + "' counts " + std::to_string(size) +
                                " elements in an array of " + std::to_string(capacity));
    }
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
        values.push_back(std::get<std::int32_t>(array->values[static_cast<std::size_t>(i)]));
    }
    return values;
}

void ReadInto(const NrbfGraph& graph, NrbfRef root, std::string_view name, std::int32_t& out) {
    out = graph.GetInt32(root, name);
}
void ReadInto(const NrbfGraph& graph, NrbfRef root, std::string_view name, std::int64_t& out) {
    out = graph.GetInt64(root, name);
}
void ReadInto(const NrbfGraph& graph, NrbfRef root, std::string_view name, bool& out) {
    out = graph.GetBool(root, name);
}
// A kind of local ambiguous time is folded into Local, so writing the record again stores it as
// plain local time with the same ticks.
void ReadInto(const NrbfGraph& graph, NrbfRef root, std::string_view name, DateTime& out) {
    const engine::NrbfDateTime value = graph.GetDateTime(root, name);
    // The format's fourth kind (local, ambiguous in daylight-saving time) is a local time too.
    const auto kind = value.kind == engine::NrbfDateTimeKind::LocalAmbiguousDst
                          ? DateTimeKind::Local
                          : static_cast<DateTimeKind>(value.kind);
    out = DateTime{value.ticks, kind};
}
void ReadInto(const NrbfGraph& graph, NrbfRef root, std::string_view name, IntList& out) {
    const auto list = graph.GetRef(root, name);
    if (list) {
        out = ReadIntList(graph, *list, name);
    } else {
        // Null in the file overrides whatever list the record held by default.
        out.reset();
    }
}

}  // namespace progress_format

// The return type is deduced, so this definition has to precede its uses in Write and Read. The
// strings are the names stored in files: changing one, or adding an entry, makes Read reject files
// written before. The order here is the order in which Write emits the members.
constexpr auto PlayerProgressBinaryFormat::Members() {
    using progress_format::M;
    using C = EvilPlayerProgressContainer;
    return std::make_tuple(
        M("Coins", &C::Coins), M("playerCurrentLevel", &C::playerCurrentLevel),
        M("playerMaxAvailableLevelPrivate", &C::playerMaxAvailableLevelPrivate),
        M("scoreTotal", &C::scoreTotal), M("keysAmount", &C::keysAmount), M("Booster1", &C::Booster1),
        M("Booster2", &C::Booster2), M("Booster3", &C::Booster3), M("Pistol", &C::Pistol), M("Fan", &C::Fan),
        M("Rocket", &C::Rocket), M("winStreakCount", &C::winStreakCount), M("lifeAmount", &C::lifeAmount),
        M("lifeTimer", &C::lifeTimer), M("infinityLifeTimerTotalSec", &C::infinityLifeTimerTotalSec),
        M("music", &C::music), M("sounds", &C::sounds), M("terms", &C::terms),
        M("_adsIsRemoved", &C::_adsIsRemoved), M("infinityLives", &C::infinityLives),
        M("dailyAdsChestRewardClaim", &C::dailyAdsChestRewardClaim),
        M("dailyAdsChestRewardClaimTime", &C::dailyAdsChestRewardClaimTime),
        M("activatedInfinityLives", &C::activatedInfinityLives), M("winStreak", &C::winStreak),
        M("keyProgress", &C::keyProgress), M("applicationPaused", &C::applicationPaused),
        M("lastPlayedLevelWinStatus", &C::lastPlayedLevelWinStatus),
        M("giftTimerClaimStatus", &C::giftTimerClaimStatus), M("unlockGiftLevels", &C::unlockGiftLevels),
        M("onPlixPlixLevelsPassed", &C::onPlixPlixLevelsPassed),
        M("onPlixKelvoQuestionnaire", &C::onPlixKelvoQuestionnaire), M("shownFirstTime", &C::shownFirstTime),
        M("amountBallsCollected", &C::amountBallsCollected),
        M("levelOfGiftReceived", &C::levelOfGiftReceived));
}

std::vector<std::uint8_t> PlayerProgressBinaryFormat::Write(const EvilPlayerProgressContainer& record) {
    engine::NrbfGraph graph;
    engine::NrbfClassInfo info;
    info.name = std::string(ClassName);
    info.libraryName = std::string(LibraryName);
    std::vector<engine::NrbfValue> values;
    // The comma fold runs from left to right and appends a member's description and its value
    // together, which keeps both vectors aligned by index. List objects enter the graph during
    // this walk, before the root instance that refers to them.
    std::apply(
        [&](const auto&... member) {
            ((info.members.push_back(
                  {std::string(member.name), progress_format::TypeOf(record.*(member.field))}),
              values.push_back(progress_format::ValueOf(graph, record.*(member.field)))),
             ...);
        },
        Members());
    // The class must be registered first, because the instance is created from its index.
    const std::uint32_t classIndex = graph.AddClass(std::move(info));
    graph.SetRoot(graph.AddInstance(classIndex, std::move(values)));
    return engine::NrbfWriter::Write(graph);
}

EvilPlayerProgressContainer PlayerProgressBinaryFormat::Read(std::span<const std::uint8_t> bytes) {
    const engine::NrbfGraph graph = engine::NrbfReader::Read(bytes);
    const engine::NrbfRef root = *graph.Root();
    const engine::NrbfObject& rootObject = graph.Object(root);
    // The kind is checked before the class name is asked for, since only a class instance has one
    // to compare.
    if (rootObject.kind != engine::NrbfObjectKind::Class) {
        throw engine::NrbfError("the root object is no class instance, so no progress record");
    }
    const std::string& className = graph.ClassOf(root).name;
    if (className != ClassName) {
        throw engine::NrbfError("the root object is a '" + className + "', not a progress record");
    }
    // Filled as a local, so an exception at any member leaves the caller without a half-read
    // record.
    EvilPlayerProgressContainer record;
    std::apply(
        [&](const auto&... member) {
            (progress_format::ReadInto(graph, root, member.name, record.*(member.field)), ...);
        },
        Members());
    return record;
}

/*
 * Checks how a catalogue of playable kinds turns its entries into lookups by kind, by text id and
 * by goal id, and what each lookup answers when the key is unknown or the entry lacks the record.
 * Most tests build entries by hand around templates from a headless harness; others start from
 * JSON rows or from the shipped catalogue. Entries hold plain pointers to templates, so the
 * harness that made them must outlive the catalogue under test. The order of entries matters
 * throughout, because the first entry to claim a key keeps it.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/templates/ContentTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "field/FieldObjectAbstract.h"
#include "field/obstacles/Stone.h"
#include "level/CatalogueKeyNotFound.h"
#include "level/LevelFixture.h"
#include "level/LevelJsonFile.h"
#include "level/LevelStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectTable.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using Strings = std::vector<std::string>;

// GoogleTest constructs a new fixture for each TEST_F, so a test starts with its own harness and
// its own template store.
class CatalogueTest : public ::testing::Test {
protected:
    // An entry with a field template of its own name, older ids and goal ids.
    QelPlayableDataContainer Entry(PrefabName kind, const std::string& templateName, Strings oldIds = {},
                                   Strings goalIds = {}) {
        // The prefab record and the id record go into separate arrays, one element each. Only the
        // first member of the prefab record, the field template, is set; the other three stay
        // empty, so an entry made here has no UI or goal template. Flags, delay and score are left
        // at the defaults of the container.
        QelPlayableDataContainer entry;
        entry._playableId = kind;
        entry._prefabs.push_back({&harness.Runtime().Templates().CreateGameObject(templateName), {}, {}, {}});
        entry._prefabsIdHolder.push_back({std::move(oldIds), std::move(goalIds)});
        return entry;
    }

    // Owns the templates that the entries point to. As a fixture member it is destroyed after the
    // locals of the test body, so no catalogue there is left with dangling pointers.
    support::HeadlessHarness harness;
};

}  // namespace

TEST_F(CatalogueTest, ResolvesMemberNameTemplateNameAndOlderIdButServesTemplatesForMemberNameAndOlderIdOnly) {
    const PlayableObjectPrefabHolder catalogue(
        {Entry(PrefabName::BallRed, "RedBallPrefab", {"Ball_Red", "r"})});
    // The four texts reach the same kind by different routes: the first is the enum member's name,
    // the second the template's own name, the last two are the older ids given above.
    for (const char* text : {"BallRed", "RedBallPrefab", "Ball_Red", "r"}) {
        EXPECT_EQ(catalogue.GetPrefabEnumIdByString(text), PrefabName::BallRed) << text;
    }
    EXPECT_EQ(catalogue.GetPrefab("Ball_Red")->Name(), "RedBallPrefab");
    EXPECT_EQ(catalogue.GetPrefab(PrefabName::BallRed)->Name(), "RedBallPrefab");
    EXPECT_EQ(catalogue.GetNormalizedStringObjectId("r"), "BallRed");
    // This text resolved to a kind a few lines up, yet finds no template here. Code that holds
    // only a template name has to get the kind from GetPrefabEnumIdByString first and then ask
    // GetPrefab with that kind.
    EXPECT_THROW((void)catalogue.GetPrefab("RedBallPrefab"), CatalogueKeyNotFound);
    // Text ids are matched with their case: BallRed is known, ballred is not.
    EXPECT_THROW((void)catalogue.GetPrefabEnumIdByString("ballred"), CatalogueKeyNotFound);
    // A kind with no entry throws, unlike a kind whose entry has no template, which gives a null
    // pointer.
    EXPECT_THROW((void)catalogue.GetPrefab(PrefabName::BallBlue), CatalogueKeyNotFound);
}

TEST_F(CatalogueTest, FirstEntryInArrayOrderKeepsAKeyThatTwoEntriesClaim) {
    // Three clashes in one list: the first two entries share the older id and the goal id, and the
    // third repeats the kind of the first with a different template.
    const PlayableObjectPrefabHolder catalogue({
        Entry(PrefabName::Stone, "StonePrefab", {"rock"}, {"stone"}),
        Entry(PrefabName::Stone2, "Stone2Prefab", {"rock"}, {"stone"}),
        Entry(PrefabName::Stone, "OtherStonePrefab"),
    });
    // Stone comes before Stone2 in the array, so it wins both shared ids, and its first template
    // stays the one served for the kind.
    EXPECT_EQ(catalogue.GetPrefabEnumIdByString("rock"), PrefabName::Stone);
    EXPECT_EQ(catalogue.GetPrefabEnumIdByGoalStringId("stone"), PrefabName::Stone);
    EXPECT_EQ(catalogue.GetPrefab(PrefabName::Stone)->Name(), "StonePrefab");
    // The later entry of a kind still names its own template as a text id of that kind.
    EXPECT_EQ(catalogue.GetPrefabEnumIdByString("OtherStonePrefab"), PrefabName::Stone);
    // Each entry keeps its own goal ids.
    EXPECT_EQ(*catalogue.GetStringGoalIdArray(PrefabName::Stone2), Strings{"stone"});
}

TEST_F(CatalogueTest, GoalLookupsDistinguishUnknownIdsEmptyListsAndMissingRecords) {
    // Has a kind but neither a prefab record nor an id record, which differs from Wood below,
    // whose id record exists with empty lists.
    QelPlayableDataContainer withoutIds;
    withoutIds._playableId = PrefabName::Chest;
    const PlayableObjectPrefabHolder catalogue({
        Entry(PrefabName::BallRed, "BallRed", {"Ball_Red"}, {"red"}),
        Entry(PrefabName::Wood, "Wood"),
        withoutIds,
    });
    EXPECT_EQ(catalogue.GetPrefabEnumIdByGoalStringId("red"), PrefabName::BallRed);
    // An unknown goal id is answered with Non here, while the comparison further down throws for
    // the same id. Callers can't treat the two lookups alike.
    EXPECT_EQ(catalogue.GetPrefabEnumIdByGoalStringId("purple"), PrefabName::Non);
    EXPECT_TRUE(catalogue.CheckIfGoalIdCorespondToObjectWithId("red", PrefabName::BallRed));
    EXPECT_FALSE(catalogue.CheckIfGoalIdCorespondToObjectWithId("red", PrefabName::Wood));
    EXPECT_TRUE(catalogue.CheckIfGoalIdCorespondToObjectWithId("red", std::string_view("Ball_Red")));
    // No key of this catalogue has this text, since the template is named BallRed as well. An
    // unknown object id compares as false; only an unknown goal id throws.
    EXPECT_FALSE(catalogue.CheckIfGoalIdCorespondToObjectWithId("red", std::string_view("BallRedPrefab")));
    EXPECT_THROW((void)catalogue.CheckIfGoalIdCorespondToObjectWithId("purple", PrefabName::BallRed),
                 CatalogueKeyNotFound);

    // Wood's empty list comes back as a real pointer to an empty vector, so a null check alone
    // doesn't tell whether a kind has goal ids.
    ASSERT_NE(catalogue.GetStringGoalIdArray(PrefabName::Wood), nullptr);
    EXPECT_TRUE(catalogue.GetStringGoalIdArray(PrefabName::Wood)->empty());
    // The verifying variant folds three cases into null: an empty list (Wood), no id record
    // (Chest) and no entry at all (Pearl). The plain variant keeps them apart as an empty list,
    // null and an exception.
    EXPECT_EQ(catalogue.GetStringGoalIdArrayWithVerification(PrefabName::Wood), nullptr);
    EXPECT_EQ(catalogue.GetStringGoalIdArray(PrefabName::Chest), nullptr);
    EXPECT_EQ(catalogue.GetStringGoalIdArrayWithVerification(PrefabName::Chest), nullptr);
    EXPECT_EQ(catalogue.GetStringGoalIdArrayWithVerification(PrefabName::Pearl), nullptr);
    EXPECT_THROW((void)catalogue.GetStringGoalIdArray(PrefabName::Pearl), CatalogueKeyNotFound);
    EXPECT_EQ(*catalogue.GetGoalIdArray("Ball_Red"), Strings{"red"});
}

TEST_F(CatalogueTest, EntryWithoutRecordsAnswersWithTheDefaults) {
    QelPlayableDataContainer bare;
    bare._playableId = PrefabName::Pearl;
    const PlayableObjectPrefabHolder catalogue({bare});
    // With no record to read, the entry counts as destroyable by explosion, spawns without delay
    // and scores nothing.
    EXPECT_TRUE(catalogue.CheckIfCanBeDestroyedByExplosion(PrefabName::Pearl));
    EXPECT_FLOAT_EQ(catalogue.GetPrefabFirstTimeSpawnDelay("Pearl"), 0.0f);
    EXPECT_EQ(catalogue.GetScoreForDestruction(PrefabName::Pearl), 0);
    // Null rather than an exception, because the kind itself is known to the catalogue.
    EXPECT_EQ(catalogue.GetPrefab(PrefabName::Pearl), nullptr);
    EXPECT_EQ(catalogue.GetUiPrefab("Pearl"), nullptr);
    // The enum member's name is a key even when there is no template or older id to add others.
    EXPECT_EQ(catalogue.GetPrefabEnumIdByString("Pearl"), PrefabName::Pearl);
}

TEST_F(CatalogueTest, MergingAListKeepsExistingKindsAndLogsEachRepeatedOne) {
    PlayableObjectPrefabHolder catalogue({Entry(PrefabName::Wood, "Wood"), Entry(PrefabName::Wood, "Wood2nd"),
                                          Entry(PrefabName::Stone, "Stone")});
    // Capturing starts after construction, so the count below covers the merge alone.
    support::LogCapture log;
    catalogue.PlayableDataArrayAdd({Entry(PrefabName::Stone, "NewStone"), Entry(PrefabName::Pearl, "Pearl"),
                                    Entry(PrefabName::Pearl, "PearlAgain")},
                                   "Assets/Extra");
    std::vector<std::string> order;
    for (const auto& entry : catalogue.Entries()) order.push_back(entry.PrefabGameScene()->Name());
    // Wood2nd and NewStone are gone because an earlier entry has their kind, which matches the two
    // errors. Both Pearl rows stay: the kind was new to the catalogue, and the added rows are not
    // weighed against each other.
    EXPECT_EQ(order, (Strings{"Wood", "Stone", "Pearl", "PearlAgain"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("\t failed to add element with id: Stone\t already contains in array"));
    EXPECT_TRUE(log.Contains("\t scriptable object with path: Assets/Extra"));
    EXPECT_EQ(catalogue.GetPrefab(PrefabName::Stone)->Name(), "Stone");

    // Adding a single entry follows another rule than adding a list: it goes to the front even
    // though its kind is present, and being first it takes over the lookup by kind.
    catalogue.PlayableDataArrayAdd(Entry(PrefabName::Stone, "FrontStone"), "Assets/One");
    EXPECT_EQ(catalogue.Entries().front().PrefabGameScene()->Name(), "FrontStone");
    EXPECT_EQ(catalogue.GetPrefab(PrefabName::Stone)->Name(), "FrontStone");
}

TEST_F(CatalogueTest, GoalTestAsksTheCurrentLevelForEachGoalIdOfTheKind) {
    // The level below asks for red only. BallRed lists it second, after crimson, so the search has
    // to go on past a goal id that the level doesn't want.
    auto catalogue = std::make_shared<PlayableObjectPrefabHolder>(std::vector<QelPlayableDataContainer>{
        Entry(PrefabName::BallRed, "BallRed", {}, {"crimson", "red"}),
        Entry(PrefabName::BallBlue, "BallBlue", {}, {"blue"}), Entry(PrefabName::Wood, "Wood")});
    // The goals must be in the current level before the questions below, since GetIfIsGoalIdArray
    // gets its answer from there.
    LevelStorage::Require().CurrentLevel()->InsertLevelData(
        LevelJsonFile::Parse(
            level_test::LevelText(R"("goal": [{"objectToCollectID": "red", "amountToCollect": 3}])")),
        "goals", 1, catalogue);
    EXPECT_TRUE(catalogue->GetIfIsGoalIdArray(PrefabName::BallRed));
    EXPECT_FALSE(catalogue->GetIfIsGoalIdArray(PrefabName::BallBlue));
    // No goal ids means no goal, whereas a kind without an entry throws.
    EXPECT_FALSE(catalogue->GetIfIsGoalIdArray(PrefabName::Wood));
    EXPECT_THROW((void)catalogue->GetIfIsGoalIdArray(PrefabName::Pearl), CatalogueKeyNotFound);
}

// The shipped table: an entry for every kind, each field template naming its own kind, goal ids for the
// balls.
TEST(ShippedCatalogue, HasAnEntryForEveryKindWhoseTemplateNameResolvesToIt) {
    const level_test::LevelFixture fixture;
    const PlayableObjectPrefabHolder& catalogue = *fixture.Catalogue();
    std::set<PrefabName> kinds;
    for (const auto& entry : catalogue.Entries()) {
        EXPECT_TRUE(kinds.insert(entry.PlayableId()).second) << "twice: " << entry.PlayableId();
        // Fatal on purpose: the next statement reads the name through this pointer.
        ASSERT_NE(entry.PrefabGameScene(), nullptr) << entry.PlayableId();
        EXPECT_EQ(catalogue.GetPrefabEnumIdByString(entry.PrefabGameScene()->Name()), entry.PlayableId());
        if (const auto* goals = entry.GoalId()) {
            for (const auto& goal : *goals) EXPECT_NE(catalogue.GetGoalUiPrefab(goal), nullptr) << goal;
        }
    }
    // The loop above shows that no kind appears twice; this one goes the other way and shows that
    // none but Non is left out.
    for (const auto& member : PrefabNameEntries()) {
        if (member.value != PrefabName::Non) {
            EXPECT_TRUE(kinds.contains(member.value)) << member.name;
        }
    }
    EXPECT_FALSE(kinds.contains(PrefabName::Non));
    EXPECT_EQ(catalogue.GetPrefabEnumIdByGoalStringId("orange"), PrefabName::BallOrange);
    EXPECT_EQ(catalogue.GetPrefabEnumIdByString("Ball_Purple"), PrefabName::BallPurple);
}

// A ray claims what it will destroy, and only the object's next enabling frees it: a destroyable kind whose
// hit does nothing would stay claimed on the field.
TEST_F(CatalogueTest, NamesEachDestroyableKindWhoseHitDoesNothing) {
    QelPlayableDataContainer stone = Entry(PrefabName::Stone, "Stone");
    // The component is put on the template after the entry was made, which works because the entry
    // only points to the template.
    stone.PrefabGameScene()->AddComponent<Stone>();
    QelPlayableDataContainer penguin = Entry(PrefabName::PetPenguin, "PetPenguin");
    penguin.PrefabGameScene()->AddComponent<FieldObjectAbstract>();
    const QelPlayableDataContainer fieldless = Entry(PrefabName::Pearl, "Pearl");
    const PlayableObjectPrefabHolder catalogue({stone, penguin, fieldless});
    support::LogCapture log;
    // Stone is left out because its component reacts to a hit. The penguin has only the base
    // component and Pearl has no field component at all; both are reported, in entry order, with
    // one error each.
    EXPECT_EQ(catalogue.CheckDestroyableKindsReactToHits(),
              (std::vector<PrefabName>{PrefabName::PetPenguin, PrefabName::Pearl}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("\"PetPenguin\""));
}

TEST(ShippedCatalogue, EveryKindMarkedDestroyableReactsToAHitOfItsTemplate) {
    support::HeadlessHarness harness;
    const auto& catalogue = content::ContentTemplates::Of(harness.Runtime()).Catalogue();
    EXPECT_EQ(catalogue->CheckDestroyableKindsReactToHits(), std::vector<PrefabName>{});
}

TEST_F(CatalogueTest, TableRowsBecomeEntriesWithTheirNamedTemplates) {
    const auto rows = PlayableObjectTable::Parse(R"({"_playable": [
        {"_playableId": "Stone", "_prefabGameScene": "StoneField", "_goalUiPrefab": "StoneGoal", "_goalId": ["stone"],
         "_explosinWillDestroy": false, "_firstSpawnDelaySec": 0.5, "_scoreForDestruction": 40},
        {"_playableId": "Pearl"}]})");
    engine::Scene& store = harness.Runtime().Templates();
    engine::GameObject& field = store.CreateGameObject("StoneField");
    engine::GameObject& goal = store.CreateGameObject("StoneGoal");
    // Stands in for the template store's search by name and gives null for a name it doesn't know.
    const auto lookup = [&](std::string_view name) -> engine::GameObject* {
        return name == "StoneField" ? &field : name == "StoneGoal" ? &goal : nullptr;
    };
    const PlayableObjectPrefabHolder catalogue(PlayableObjectTable::BuildEntries(rows, lookup));
    EXPECT_EQ(catalogue.GetPrefab(PrefabName::Stone), &field);
    EXPECT_EQ(catalogue.GetGoalUiPrefab("stone"), &goal);
    // The row names no UI template, so the pointer is null. Leaving a name out is allowed; naming
    // a template that the lookup can't find is an error, as shown below.
    EXPECT_EQ(catalogue.GetUiPrefab(PrefabName::Stone), nullptr);
    EXPECT_FALSE(catalogue.CheckIfCanBeDestroyedByExplosion(PrefabName::Stone));
    EXPECT_FLOAT_EQ(catalogue.GetPrefabFirstTimeSpawnDelay(PrefabName::Stone), 0.5f);
    EXPECT_EQ(catalogue.GetScoreForDestruction(PrefabName::Stone), 40);
    EXPECT_TRUE(catalogue.CheckIfCanBeDestroyedByExplosion(PrefabName::Pearl));

    EXPECT_THROW((void)PlayableObjectTable::BuildEntries(rows, [](std::string_view) { return nullptr; }),
                 std::invalid_argument);
    // An unknown kind already fails while parsing, before any template is looked up.
    EXPECT_THROW((void)PlayableObjectTable::Parse(R"({"_playable": [{"_playableId": "Kraken"}]})"),
                 std::invalid_argument);
}

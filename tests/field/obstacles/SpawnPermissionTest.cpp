/*
 * Tests when a kind may spawn, judged by the level's allowance, the level's goal and what already
 * stands on the field. The small helpers write the level's JSON, the field is filled by hand, and
 * Permitted gives the answer for the kind asked about. The count on the field can cover a whole
 * family of states or colours, and even a ball that came out of an obstacle.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "field/IFieldObject.h"
#include "field/ObstacleField.h"
#include "support/LogCapture.h"

using field_test::ObstacleField;
using P = PrefabName;

namespace {

// Takes entries already joined by commas. The result is a bare member, so a goal can be appended
// after ", ".
std::string Objects(const std::string& entries) {
    return R"("objectsInGame": [)" + entries + "]";
}

std::string Entry(const std::string& kind, int amount) {
    return R"({"objectId": ")" + kind + R"(", "objectsAmount": )" + std::to_string(amount) + "}";
}

// The id is a goal name such as "stone" or "red", not the name of a prefab kind.
std::string Goal(const std::string& id, int amount) {
    return R"("goal": [{"objectToCollectID": ")" + id + R"(", "amountToCollect": )" + std::to_string(amount) +
           "}]";
}

}  // namespace

// Both conditions must hold, and the count must be strictly below each number: two starfish with a
// goal of 2 are refused although the level allows 5.
TEST(SpawnPermission, AKindMaySpawnWhileBelowTheLevelsLimitAndWhileItsGoalNeedsMore) {
    struct Case {
        const char* what;
        std::string level;
        std::vector<P> onField;
        P asked;
        bool permitted;
    };
    // Summed limits work like this: chained balls allowed 3 blue and 1 red make 4 for the family,
    // so three of any colour leave room and four do not. Puffer fish are the contrast, as a red
    // one takes nothing from the blue one's allowance of 1. A flower is measured against the goal
    // for a ball, so a stone goal does not hold it back.
    const Case cases[] = {
        {"below the limit", Objects(Entry("BarrelRed", 2)), {P::BarrelRed}, P::BarrelRed, true},
        {"at the limit", Objects(Entry("BarrelRed", 2)), {P::BarrelRed, P::BarrelRed}, P::BarrelRed, false},
        {"not listed", Objects(Entry("BarrelRed", 2)), {}, P::SnailShell, false},
        {"goal needs no more than the field holds",
         Objects(Entry("Starfish", 5)) + ", " + Goal("starfish", 2),
         {P::Starfish, P::Starfish},
         P::Starfish,
         false},
        {"goal needs more",
         Objects(Entry("Starfish", 5)) + ", " + Goal("starfish", 2),
         {P::Starfish},
         P::Starfish,
         true},
        // Other states of the family count towards its goal.
        {"layered family meets its goal",
         Objects(Entry("Stone", 5)) + ", " + Goal("stone", 2),
         {P::Stone2, P::Stone3},
         P::Stone,
         false},
        {"layered family below its goal",
         Objects(Entry("Stone", 5)) + ", " + Goal("stone", 2),
         {P::Stone2},
         P::Stone,
         true},
        // The family's allowed amounts add up.
        {"family below its summed limit",
         Objects(Entry("PearlShell", 1) + ", " + Entry("PearlShell2", 1)),
         {P::PearlShell3},
         P::PearlShell,
         true},
        {"family at its summed limit",
         Objects(Entry("PearlShell", 1) + ", " + Entry("PearlShell2", 1)),
         {P::PearlShell3, P::PearlShell},
         P::PearlShell,
         false},
        {"chained balls of any colour count together",
         Objects(Entry("BallChainBlue", 3) + ", " + Entry("BallChainRed", 1)),
         {P::BallChainGreen, P::BallChainRed, P::BallChainBlue},
         P::BallChainBlue,
         true},
        {"chained balls at their summed limit",
         Objects(Entry("BallChainBlue", 3) + ", " + Entry("BallChainRed", 1)),
         {P::BallChainGreen, P::BallChainRed, P::BallChainBlue, P::BallChainBlue},
         P::BallChainRed,
         false},
        {"flowers meet the goal ball's need",
         Objects(Entry("Flower", 5)) + ", " + Goal("red", 2),
         {P::Flower, P::Flower3},
         P::Flower,
         false},
        {"flowers without a goal ball",
         Objects(Entry("Flower", 5)) + ", " + Goal("stone", 2),
         {P::Flower, P::Flower3},
         P::Flower,
         true},
        {"puffer fish of one colour", Objects(Entry("FuguBlue", 1)), {P::FuguRed}, P::FuguBlue, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level differs from row to row, so each gets a field of its own.
        ObstacleField field(c.level);
        // All stand on one spot, since just their number and kind matter.
        for (P kind : c.onField) field.Place(kind, 0.0f, 0.0f);
        EXPECT_EQ(field.Permitted(c.asked), c.permitted);
    }
}

// The allowance is 2, so the goal of 1 is what refuses here: the ice on the field already covers
// it.
TEST(SpawnPermission, TheBallFreedFromIceStillCountsAsIceForItsGoal) {
    ObstacleField field(Objects(Entry("IceBallBlue", 2)) + ", " + Goal("blue", 1));
    engine::GameObject& ice = field.Place(P::IceBallBlue3, 0.0f, 0.0f);
    EXPECT_FALSE(field.Permitted(P::IceBallBlue));

    ice.GetComponent<IFieldObject>()->ObjectHit(0.0f);
    ASSERT_EQ(field.Run().OnFieldOfKind(P::BallBlue).size(), 1u);
    // No ice is left, yet the freed ball still counts as 1 against the goal of 1. Counted as an
    // ordinary ball it would leave 0, and more ice would be permitted.
    EXPECT_FALSE(field.Permitted(P::IceBallBlue));
}

TEST(SpawnPermission, TheTreasureChestAlwaysLogsItsCounts) {
    ObstacleField field(Objects(Entry("Treasure", 2)));
    field.Place(P::Treasure2Comb, 0.0f, 0.0f);
    // Started after the chest is placed, so the line must come from the question below.
    support::LogCapture log;
    EXPECT_TRUE(field.Permitted(P::Treasure));
    // Treasure2Comb is counted under Treasure, giving 1 on the scene. The level names no goal,
    // hence the 0.
    EXPECT_TRUE(
        log.Contains("\t Object ID: TreasureobjectOnScene : 1 | maxAllowed : 2 | amountToCollect : 0"));
}

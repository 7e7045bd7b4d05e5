#include <gtest/gtest.h>

#include "engine/runtime/Debug.h"
#include "field/anchors/Anchor.h"
#include "field/dropdown/DropDownChecker.h"
#include "field/rope/Rope.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "support/LogCapture.h"

using P = PrefabName;

// Balls pour onto two anchors' ropes and a checker while penguins fall among them.
TEST(RopedLevel, AnchorsACheckerAPetAndPenguinsPlayForTenSecondsWithoutAComplaint) {
    level_test::FieldRun run;
    support::LogCapture log;
    run.Launch(level_test::LevelText(level_test::TwoStages(R"(
        "movesToComplete": 20, "ballsAmount": 30,
        "ballsInGame": [{"ballId": "BallRed", "dropChanceRelative": 1}, {"ballId": "BallBlue", "dropChanceRelative": 1}],
        "objectsInGame": [{"objectId": "PetPenguin", "objectsAmount": 2}],
        "goal": [{"objectToCollectID": "penguin", "amountToCollect": 2}],
        "locksInGame": [
            {"lockColor": "red", "amount": 3, "positionBase": [-6, 44], "positionAnchor": [-1, 40], "rotationZAnchor": 20},
            {"lockColor": "blue", "amount": 4, "positionBase": [6, 46], "positionAnchor": [2, 41], "rotationZAnchor": -20,
             "ropeSegments": [{"x": 6, "y": 46}, {"x": 5, "y": 45}, {"x": 4, "y": 43.8}, {"x": 3, "y": 42.5}]}],
        "_checkerOnSceneArray": [{"positionBuoy1": [4, 28], "positionBuoy2": [-4, 28]}],
        "objectsOnScene": [{"position": [0, 46], "objectId": "PetBuoy", "rigidBodyType": "Kinematic"}],
        "petLifebuysOnScene": [{"locksId": ["red"], "amountToCollect": [2]}])")),
               5);
    run.Harness().RunSeconds(10.0);

    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    const auto anchors = run.OnFieldOfKind(P::AnchorHawser);
    ASSERT_EQ(anchors.size(), 2u);
    for (engine::GameObject* anchor : anchors) {
        const Rope& rope = *anchor->GetComponent<Anchor>()->_ropeGameObject;
        EXPECT_TRUE(rope.IsCreated());
        EXPECT_GT(rope.LineRenderer()->PositionCount(), 1);
    }
    const auto checkers = run.OnFieldOfKind(P::DropDownChecker);
    ASSERT_EQ(checkers.size(), 1u);
    EXPECT_TRUE(checkers.front()->GetComponent<DropDownChecker>()->_ropeGameObject->IsCreated());
}

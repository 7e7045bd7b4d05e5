#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "field/anchors/Anchor.h"
#include "field/dropdown/DropDownChecker.h"
#include "field/rope/Rope.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "support/LogCapture.h"

using P = PrefabName;

namespace {

// Balls and two penguins pour onto two anchors' ropes, one straight and one drawn through level points.
const std::string kBallsOnTwoAnchors = R"(
        "movesToComplete": 20, "ballsAmount": 30,
        "ballsInGame": [{"ballId": "BallRed", "dropChanceRelative": 1}, {"ballId": "BallBlue", "dropChanceRelative": 1}],
        "objectsInGame": [{"objectId": "PetPenguin", "objectsAmount": 2}],
        "goal": [{"objectToCollectID": "penguin", "amountToCollect": 2}],
        "locksInGame": [
            {"lockColor": "red", "amount": 3, "positionBase": [-6, 44], "positionAnchor": [-1, 40], "rotationZAnchor": 20},
            {"lockColor": "blue", "amount": 4, "positionBase": [6, 46], "positionAnchor": [2, 41], "rotationZAnchor": -20,
             "ropeSegments": [{"x": 6, "y": 46}, {"x": 5, "y": 45}, {"x": 4, "y": 43.8}, {"x": 3, "y": 42.5}]}])";

}  // namespace

// Balls pour onto two anchors' ropes and a checker while penguins fall among them.
TEST(RopedLevel, AnchorsACheckerAPetAndPenguinsPlayForTenSecondsWithoutAComplaint) {
    level_test::FieldRun run;
    support::LogCapture log;
    run.Launch(level_test::LevelText(level_test::TwoStages(kBallsOnTwoAnchors + R"(,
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

namespace {

// The distances between a rope's neighbouring segments.
std::vector<float> Links(const Rope& rope) {
    std::vector<float> links;
    const std::vector<engine::HingeJoint2D*> joints = rope.RopeHingeJoint();
    for (size_t i = 1; i < joints.size(); ++i) {
        if (joints[i] == nullptr || joints[i - 1] == nullptr) return {};
        links.push_back(engine::Vector2::Distance(joints[i]->AttachedRigidbody()->Position(),
                                                  joints[i - 1]->AttachedRigidbody()->Position()));
    }
    return links;
}

}  // namespace

// A rope's segments hang inside its own edge collider and among the anchor's parts: nothing of its own may
// push them apart while balls pile onto it.
TEST(RopedLevel, AnAnchorRopeKeepsItsLinksWithinATenthOfTheirLengthUnderBalls) {
    level_test::FieldRun run;
    run.Launch(level_test::LevelText(level_test::TwoStages(kBallsOnTwoAnchors)), 5);
    const auto anchors = run.OnFieldOfKind(P::AnchorHawser);
    ASSERT_EQ(anchors.size(), 2u);
    std::vector<const Rope*> ropes;
    for (engine::GameObject* anchor : anchors)
        ropes.push_back(&*anchor->GetComponent<Anchor>()->_ropeGameObject);
    // The links' lengths as the rope was built, before a physics step moved them.
    std::vector<std::vector<float>> rest(ropes.size());
    for (int frame = 0; frame < 10; ++frame) {
        for (size_t r = 0; r < ropes.size(); ++r)
            if (rest[r].empty() && ropes[r]->IsCreated()) rest[r] = Links(*ropes[r]);
        run.Harness().RunFrames(1);
    }
    run.Harness().RunSeconds(10.0);
    for (size_t r = 0; r < ropes.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_GT(rest[r].size(), 1u);
        const std::vector<float> links = Links(*ropes[r]);
        ASSERT_EQ(links.size(), rest[r].size());
        for (size_t i = 0; i < links.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(links[i], rest[r][i], 0.1f * rest[r][i]);
        }
    }
}

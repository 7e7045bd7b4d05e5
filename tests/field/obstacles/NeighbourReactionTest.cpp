#include <optional>

#include <gtest/gtest.h>

#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "field/NormalColoredBallObject.h"
#include "field/ObstacleField.h"
#include "level/FieldRun.h"
#include "play/PlayableObjectSpawner.h"

using field_test::ObstacleField;
using field_test::RemovedRecorder;
using P = PrefabName;

namespace {

// How far from an obstacle's centre a ball's removal is felt (a box-shaped obstacle feels none; it is
// tried at a ball's touch).
float ReachOf(const engine::GameObject& obstacle) {
    const auto* circle = obstacle.GetComponent<engine::CircleCollider2D>();
    return (circle != nullptr ? circle->Radius() : 0.5f) +
           AccessorGameSessionSettings::InteractionDistanceOffset() +
           AccessorGameSessionSettings::BallRadius();
}

// Pops a ball of the kind at the distance from the obstacle (beyond its reach by `beyondReach` when the
// distance is not given); true when the obstacle broke.
bool PopNear(ObstacleField& field, engine::GameObject& obstacle, P ball, std::optional<float> distance,
             float beyondReach = 0.0f) {
    RemovedRecorder removals;
    auto& popped = field.Place<NormalColoredBallObject>(ball, 100.0f, 0.0f);
    // The balls' radius is known once a ball exists.
    const float x = distance ? *distance : ReachOf(obstacle) + beyondReach;
    const engine::Vector3 at = obstacle.GetTransform().Position();
    popped.GetTransform().SetPosition({at.x + x, at.y, 0.0f});
    popped.ObjectHit(0.0f);
    field.RunSeconds(0.1);
    return removals.CountOf(&obstacle) == 1;
}

}  // namespace

TEST(NeighbourReaction, ABallLeavingWithinReachBreaksTheObstaclesThatCareForIt) {
    struct Case {
        P obstacle;
        P ball;
        bool breaks;
    };
    const Case cases[] = {
        {P::BarrelBlue, P::BallBlue, true}, {P::BarrelBlue, P::BallRed, false},
        {P::Starfish, P::BallGreen, true},  {P::Wood2, P::BallOrange, true},
        {P::IceBallRed2, P::BallRed, true}, {P::IceBallRed2, P::BallBlue, false},
        {P::FuguBlue, P::BallPurple, true}, {P::Flower3, P::BallRed, true},
        {P::Stone, P::BallRed, false},      {P::SnailShell, P::BallRed, false},
        {P::Tigress, P::BallRed, false},    {P::PearlShell, P::BallRed, false},
        {P::Treasure, P::BallRed, false},   {P::BallChainRed, P::BallRed, false},
    };
    ObstacleField field;
    for (const Case& c : cases) {
        SCOPED_TRACE(PrefabNameToString(c.obstacle) + " / " + PrefabNameToString(c.ball));
        engine::GameObject& obstacle = field.Place(c.obstacle, 0.0f, 0.0f);
        ObstacleField::NextStep();
        // Exactly at the reach counts as near.
        EXPECT_EQ(PopNear(field, obstacle, c.ball, std::nullopt), c.breaks);
        PlayableObjectSpawner::Require().RemoveAllPlayablesFromScene();
    }
}

TEST(NeighbourReaction, ABallJustBeyondTheReachIsNotFelt) {
    ObstacleField field;
    engine::GameObject& wood = field.Place(P::Wood, 0.0f, 0.0f);
    ObstacleField::NextStep();
    EXPECT_FALSE(PopNear(field, wood, P::BallRed, std::nullopt, 0.01f));
    EXPECT_TRUE(PopNear(field, wood, P::BallRed, std::nullopt, -0.01f));
}

TEST(NeighbourReaction, AnObstacleIgnoresTheBallsOfTheStepInWhichItAppeared) {
    ObstacleField field;
    engine::GameObject& wood = field.Place(P::Wood, 0.0f, 0.0f);
    EXPECT_FALSE(PopNear(field, wood, P::BallRed, 1.0f));

    ObstacleField::NextStep();
    EXPECT_TRUE(PopNear(field, wood, P::BallRed, 1.0f));
    // The next state stands at the same place, born in this step: another ball of the step leaves it be.
    const auto next = field.Run().OnFieldOfKind(P::Wood2);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_FALSE(PopNear(field, *next[0], P::BallRed, -1.0f));

    ObstacleField::NextStep();
    EXPECT_TRUE(PopNear(field, *next[0], P::BallRed, -1.0f));
}

TEST(NeighbourReaction, AParkedObstacleHearsNothing) {
    ObstacleField field;
    engine::GameObject& starfish = field.Place(P::Starfish, 0.0f, 0.0f);
    ObstacleField::NextStep();
    ASSERT_TRUE(PopNear(field, starfish, P::BallRed, 1.0f));
    field.RunSeconds(1.0);
    ASSERT_FALSE(starfish.ActiveSelf());

    ObstacleField::NextStep();
    EXPECT_FALSE(PopNear(field, starfish, P::BallRed, 1.0f));
}

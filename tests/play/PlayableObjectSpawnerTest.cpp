/*
 * Checks how the spawner fills the field, replaces removed objects and draws ball kinds by weight.
 * The tests that need a field launch level 1, remove objects through RemoveFromScene and listen to
 * the static added and removed events while simulated time runs. The moment of subscribing decides
 * what is counted: before the launch it includes what the build places, after the first fill only
 * the replacements.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderPlayableObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "level/FieldRun.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "play/PlayableObjectSpawner.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// Launches a shipped level and waits out the first fill.
void LaunchAndFill(FieldRun& run, int levelNum) {
    run.ReadyRegistry();
    run.Launch(levelNum);
    run.Harness().RunSeconds(2.0);
}

TEST(Spawner, FirstFillTopsTheBallsUpToTheLevelsLimitAfterTheFirstSpawnDelays) {
    FieldRun run;
    run.ReadyRegistry();
    level_test::AddedRecorder added;
    run.Launch(1);
    const auto& level = *LevelStorage::Require().CurrentLevel();
    // Baseline of what the build itself placed; the delayed batch is recognised by the growth
    // beyond it.
    const size_t afterBuild = added.added.size();
    // 0.5 s + 0.1 s + one spacing: nothing before, the whole batch together after.
    run.Harness().RunSeconds(0.55);
    EXPECT_EQ(added.added.size(), afterBuild);
    run.Harness().RunSeconds(0.2);
    int balls = 0;
    // Relies on the ball kinds standing together in PrefabName from BallBlue to BallRed; another
    // kind put between them would be counted as a ball.
    for (P kind : added.Kinds()) balls += (kind >= P::BallBlue && kind <= P::BallRed) ? 1 : 0;
    EXPECT_GE(balls, level.BallMaxAmount());
}

TEST(Spawner, ReplacementsArriveOneSpacingAfterTheirOwnRequest) {
    FieldRun run;
    LaunchAndFill(run, 1);
    PlayableObjectSpawner& spawner = PlayableObjectSpawner::Require();
    // Gathers five ball kinds, so the test does not depend on at least two of the balls being
    // blue.
    std::vector<engine::GameObject*> balls = run.OnFieldOfKind(P::BallBlue);
    for (P kind : {P::BallGreen, P::BallOrange, P::BallPurple, P::BallRed}) {
        for (engine::GameObject* ball : run.OnFieldOfKind(kind)) balls.push_back(ball);
    }
    ASSERT_GE(balls.size(), 2u);

    std::vector<double> arrivals;
    Delegate<void(engine::GameObject*, PrefabName)> onAdded(
        [&arrivals](engine::GameObject*, PrefabName) { arrivals.push_back(engine::Time::ElapsedTime()); });
    EventsHolderPlayableObject::OnPlayableAddedOnScene.Subscribe(onAdded);
    const double requested = engine::Time::ElapsedTime();
    // Two removals in one frame ask for two replacements at once.
    spawner.RemoveFromScene(*balls[0], P::BallBlue, P::BallRed, 0.0f);
    spawner.RemoveFromScene(*balls[1], P::BallBlue, P::BallRed, 0.0f);
    run.Harness().RunSeconds(0.2);
    EventsHolderPlayableObject::OnPlayableAddedOnScene.UnsubscribeAll(onAdded);

    ASSERT_EQ(arrivals.size(), 2u);
    const double frame = 1.0 / 60.0;
    const double spacing = spawner.DelayBetweenSpawn();
    // The first replacement has two frames, about 0.033 s, to appear. The second is due one
    // DelayBetweenSpawn after the same request, again with two frames of tolerance; 1e-6 absorbs
    // rounding in the summed frame times.
    EXPECT_LE(arrivals[0] - requested, 2 * frame + 1e-6);
    EXPECT_GE(arrivals[1] - requested, spacing - 1e-6);
    EXPECT_LE(arrivals[1] - requested, spacing + 2 * frame + 1e-6);
}

TEST(Spawner, ASecondRemovalOfAnObjectIsIgnored) {
    FieldRun run;
    LaunchAndFill(run, 1);
    PlayableObjectSpawner& spawner = PlayableObjectSpawner::Require();
    std::vector<engine::GameObject*> field = run.OnField();
    ASSERT_FALSE(field.empty());
    engine::GameObject& object = *field.front();
    int removals = 0;
    Delegate<void(engine::GameObject*, PrefabName)> onRemoved(
        [&removals](engine::GameObject*, PrefabName) { ++removals; });
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(onRemoved);
    level_test::AddedRecorder added;

    // The two calls differ in delay, 0.1 s against none. Two frames last about 0.033 s, so an
    // object still active then shows that the second call did not cut the first one's delay short.
    spawner.RemoveFromScene(object, P::BallBlue, P::BallRed, 0.1f);
    spawner.RemoveFromScene(object, P::BallBlue, P::BallRed, 0.0f);
    run.Harness().RunFrames(2);
    EXPECT_TRUE(object.ActiveSelf()) << "parked by the second removal before its own delay";
    run.Harness().RunSeconds(0.3);
    EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(onRemoved);

    EXPECT_EQ(removals, 1);
    EXPECT_EQ(added.added.size(), 1u) << "one replacement";
}

TEST(Spawner, WeightedChoiceNeverDrawsAZeroWeight) {
    FieldRun run;
    const std::vector<std::string> ids = {"BallBlue", "BallGreen", "BallRed"};
    std::vector<int> seen(3, 0);
    // With weights 1, 0 and 3, 200 draws give about 50 blue and 150 red, so red outnumbers blue by
    // far more than chance could undo.
    for (int i = 0; i < 200; ++i) {
        const P kind = PlayableObjectSpawner::GetRandomBallPrefabId(ids, std::vector<int>{1, 0, 3});
        // Whatever is neither blue nor green lands in slot 2, an unexpected kind included.
        seen[kind == P::BallBlue ? 0 : kind == P::BallGreen ? 1 : 2]++;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_EQ(seen[1], 0);
    EXPECT_GT(seen[2], seen[0]);
    // Weights that add up to zero leave nothing to draw, which is answered with Non.
    EXPECT_EQ(PlayableObjectSpawner::GetRandomBallPrefabId(ids, std::vector<int>{0, 0, 0}), P::Non);
}

}  // namespace

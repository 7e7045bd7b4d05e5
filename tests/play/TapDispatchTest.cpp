/*
 * Sends taps through the input system and checks what a press costs in balls, moves, steps and
 * score. SetUp builds the level, places the balls and only then subscribes the removal counter, so
 * the count starts with the test's own taps. TapAt scripts a press and runs a second of game time,
 * which lets its effects finish before the numbers are read. A step and a move are separate: a
 * press that pops nothing can advance the step without spending a move.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/assets/DataAsset.h"
#include "app/player/AccessorPlayerData.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/score/ScoreForObjectsScriptObj.h"
#include "app/startup/StorageDriver.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/NormalColoredBallObject.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"
#include "play/GameControlls.h"
#include "play/GameStep.h"
#include "play/PlayableObjectSpawner.h"
#include "play/TouchSystemPlayableObject.h"

using level_test::FieldRun;
using P = PrefabName;
using State = TouchSystemPlayableObject::TouchState;

namespace {

// A built level without balls of its own, a score table, and a row of three blue balls (0..2, 0) beside a
// lone red one (4, 0), held still.
class TapField : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject& score = engine::CreateGameObject("Score");
        score.AddComponent<ScoreForObjectDataSingleton>(_scoreTable);
        // Marked to outlive a scene load before the launch below, so the score component is still
        // there when the balls pop.
        engine::DontDestroyOnLoad(score);
        StorageDriver::SetAccessorIsReadyToUse(true);
        run.Launch(level_test::LevelText(level_test::TwoStages(
                       R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],)"
                       R"( "goal": [{"objectToCollectID": "purple", "amountToCollect": 10}])")),
                   5);
        run.Harness().RunSeconds(1.5);
        for (float x : {0.0f, 1.0f, 2.0f}) Place(P::BallBlue, x);
        Place(P::BallRed, 4.0f);
        run.Harness().RunFrames(1);
        removed = 0;
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(onRemoved);
    }
    // The handler captures the fixture, so it has to leave the static event before the fixture is
    // destroyed.
    void TearDown() override { EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(onRemoved); }

    void Place(P kind, float x) {
        engine::GameObject& object = PlayableObjectSpawner::Require().SpawnOnScene(kind);
        object.GetTransform().SetPosition({x, 0.0f, 0.0f});
        object.GetComponent<NormalColoredBallObject>()->ChangeRigidBodyDynamicState(false);
    }
    // A press at a world point through the input system, as a player's finger.
    void TapAt(float x, float y) {
        // Uses the main camera to place the world point on the screen, so a tap is possible only
        // once the launch has provided one.
        engine::InputSystem::Require().ScriptTapAtWorld({x, y}, *engine::Camera::Main());
        run.Harness().RunSeconds(1.0);
    }

    FieldRun run;
    int removed = 0;
    Delegate<void(engine::GameObject*, PrefabName)> onRemoved{
        [this](engine::GameObject*, PrefabName) { ++removed; }};

private:
    std::shared_ptr<ScoreForObjectsScriptObj> _scoreTable = DataAsset::Load<ScoreForObjectsScriptObj>();
};

TEST_F(TapField, ATapOnAGroupPopsItAdvancesTheStepAndSpendsOneMove) {
    const int moves = AccessorPlayerData::MovesRemain();
    const int step = GameStep::Step();
    const int score = AccessorPlayerData::Score();
    TapAt(1.0f, 0.0f);
    // The tap hits the middle ball at x = 1 and takes its neighbours on both sides: three removals
    // for one move.
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves - 1);
    EXPECT_EQ(GameStep::Step(), step + 1);
    EXPECT_GT(AccessorPlayerData::Score(), score);
}

TEST_F(TapField, PressesThatSpendNoMove) {
    // stepAdvance is how far the step moves although no move is spent: 1 where the press is
    // handled but finds no group, 0 where the touch state turns it away.
    struct Case {
        const char* what;
        float x;
        State state;
        int stepAdvance;
    };
    const Case cases[] = {
        {"empty space", 8.0f, State::TappingOn, 1},
        {"a lone ball", 4.0f, State::TappingOn, 1},
        {"taps off", 1.0f, State::TappingOff, 0},
        {"tutorial, nothing tagged", 1.0f, State::Tutorial, 0},
    };
    // The cases share one field, which works because none of them may remove a ball: the group at
    // x = 1 is still whole when the last two tap it. Moves and step are read anew for each case,
    // since the first two advance the step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchSystemPlayableObject::SetTouchStateCurrent(c.state);
        const int moves = AccessorPlayerData::MovesRemain();
        const int step = GameStep::Step();
        TapAt(c.x, 0.0f);
        EXPECT_EQ(removed, 0);
        EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves);
        EXPECT_EQ(GameStep::Step(), step + c.stepAdvance);
    }
}

TEST_F(TapField, WithNoMovesLeftAPressHasNoEffect) {
    EventsHolderPlayerData::ChangeMovesAmount(-AccessorPlayerData::MovesRemain());
    const int step = GameStep::Step();
    // The same tap pops the group while moves remain. Without moves not even the step advances,
    // unlike a press on empty space.
    TapAt(1.0f, 0.0f);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(GameStep::Step(), step);
}

TEST_F(TapField, ATouchBlockerUnderTheFingerStopsThePress) {
    // Lies exactly on the middle ball with a radius of 0.2, so the tap that pops three balls in
    // the first test now meets both objects, and the blocker has to win.
    engine::GameObject& blocker = engine::CreateGameObject("Blocker");
    blocker.SetTag("TouchBlocker");
    blocker.SetLayer(8);
    blocker.GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    blocker.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
    run.Harness().RunFrames(1);
    const int moves = AccessorPlayerData::MovesRemain();
    TapAt(1.0f, 0.0f);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves);
}

}  // namespace

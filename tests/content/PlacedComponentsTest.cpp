#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRun.h"
#include "app/audio/AudioManagerBall.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "app/startup/DirectLevelLaunch.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/UILabel.h"
#include "field/NormalColoredBallObject.h"
#include "field/effects/CircleScaleEffect.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectContainer.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/TouchSystemPlayableObject.h"
#include "play/camera/CamSizeLimitter.h"

namespace {

using contenttest::GameRun;

// A returning player (100 coins) on level 5 (no tutorial), played as the program runs it: the level's goals
// pop-up has closed and the balls have settled.
class PlacedInLevel : public testing::Test {
protected:
    void SetUp() override {
        DirectLevelLaunch::Request(5);
        run.Start();
        run.RunSeconds(6.0);
        ASSERT_EQ(TouchSystemPlayableObject::TouchStateCurrent(),
                  TouchSystemPlayableObject::TouchState::TappingOn);
    }

    GameRun run{contenttest::ReturningPlayer(5)};
};

TEST_F(PlacedInLevel, APoppedBallPlaysItsOwnPopSoundAndTheMovesFlagCountsTheMove) {
    engine::GameObject* ball = GameRun::BallInAGroup();
    ASSERT_NE(ball, nullptr);
    auto* sound = ball->GetComponent<AudioManagerBall>();
    ASSERT_NE(sound, nullptr) << "every plain ball carries its pop sound";
    ASSERT_NE(sound->AudioSource(), nullptr);
    EXPECT_FALSE(sound->AudioSource()->IsPlaying());
    const int moves = AccessorPlayerData::MovesRemain();
    engine::InputSystem::Require().ScriptTapAtWorld(ball->GetTransform().Position().XY(),
                                                    *engine::Camera::Main());
    bool played = false;
    for (int frame = 0; frame < 60 && !played; ++frame) {
        run.harness.RunFrames(1);
        played = sound->AudioSource()->IsPlaying();
    }
    EXPECT_TRUE(played);

    // The flag below the moves counter shows the move the pop spent once the progress is saved.
    run.RunSeconds(2.0);
    const auto& flagAmount = *GameRun::Object("Moves Left Amount").GetComponent<engine::UILabel>();
    EXPECT_EQ(flagAmount.Text(), std::to_string(AccessorPlayerData::MovesRemain()));
    EXPECT_LT(AccessorPlayerData::MovesRemain(), moves);
}

TEST_F(PlacedInLevel, TheGameAreaEdgesRideWithTheCameraAFieldWidthApart) {
    ASSERT_TRUE(CamSizeLimitter::ReadyToUse());
    ASSERT_NE(CamSizeLimitter::GameLeft(), nullptr);
    ASSERT_NE(CamSizeLimitter::GameRightt(), nullptr);
    const float left = CamSizeLimitter::GameLeft()->GetTransform().Position().x;
    const float right = CamSizeLimitter::GameRightt()->GetTransform().Position().x;
    const float camera = engine::Camera::Main()->GetTransform().Position().x;
    EXPECT_LT(left, camera);
    EXPECT_GT(right, camera);
    EXPECT_NEAR(right - left, 18.0f, 1e-3f);
}

TEST_F(PlacedInLevel, APurchaseTheCoinsDoNotCoverLeadsToTheStoreAndItsBackButtonReturns) {
    run.Tap(GameRun::Object("Button Pistol"));
    run.RunSeconds(1.0);
    engine::GameObject& buy = GameRun::Object("PopUp Buy Power-Ups Pistole");
    ASSERT_TRUE(buy.ActiveInHierarchy());
    run.Tap(GameRun::Child(buy, "Button Buy"));
    run.RunSeconds(1.5);
    EXPECT_FALSE(buy.ActiveInHierarchy());
    engine::GameObject& store = GameRun::Object("Layout Store");
    ASSERT_TRUE(store.ActiveInHierarchy());
    run.Tap(GameRun::Child(store, "Button Back"));
    run.RunSeconds(1.5);
    EXPECT_FALSE(store.ActiveInHierarchy());
    EXPECT_TRUE(buy.ActiveInHierarchy()) << "the store leads back to the pop-up that sent the player there";
}

}  // namespace

namespace {

// The reef key beside the field idles one of its two ways at one of its three speeds, and its ring pulses.
TEST_F(PlacedInLevel, TheReefKeyIdlesAtADrawnSpeedWithItsRingPulsing) {
    const engine::GameObject& key = GameRun::Object("Reef Key");
    ASSERT_TRUE(key.ActiveInHierarchy());
    const auto* animator = key.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->IsInState("Idle") || animator->IsInState("Idle2")) << animator->CurrentStateName();
    const float speed = animator->Speed();
    EXPECT_TRUE(speed == 0.85f || speed == 1.0f || speed == 1.15f) << speed;
    EXPECT_TRUE(GameRun::Child(key, "Ring").GetComponent<CircleScaleEffect>()->IsPulsing());
}

}  // namespace

namespace {

int CountNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true))
        count += object->Name() == name ? 1 : 0;
    return count;
}

// What a level's stages bring for their first moments goes by itself: the panda's splash once its clip is
// over, its bubbles once their time is up, the key's first ripple once its animator's clip is over.
TEST(PlacedDecorations, TheStagesShortLivedEffectsGoWhileThePandaAndTheKeyStay) {
    GameRun run(contenttest::ReturningPlayer(5));
    DirectLevelLaunch::Request(5);
    run.Start();
    for (int frame = 0; frame < 600 && CountNamed("Red Panda") == 0; ++frame) run.harness.RunFrames(1);
    const int stages = CountNamed("Red Panda");
    ASSERT_GT(stages, 0);
    for (const char* effect : {"Splash", "Bubbles", "Ripple"})
        EXPECT_EQ(CountNamed(effect), stages) << effect;
    run.RunSeconds(3.0);
    for (const char* effect : {"Splash", "Bubbles", "Ripple"}) EXPECT_EQ(CountNamed(effect), 0) << effect;
    EXPECT_EQ(CountNamed("Red Panda"), stages);
    EXPECT_EQ(CountNamed("Reef Key"), stages);
}

}  // namespace

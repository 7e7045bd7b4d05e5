/*
 * Plays two clips through a SkeletalAnimation in a headless run: a looping one set as the start,
 * then one chosen by name that plays once and moves a child object. A name that was not added must
 * be refused with a log line and leave the current clip in place.
 */
#include "engine/anim/SkeletalAnimation.h"

#include <gtest/gtest.h>

#include "AnimTestKit.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using animtest::MakeClip;

TEST(SkeletalAnimation, PlaysItsStartingAnimationAndSwitchesByName) {
    support::LogCapture capture;
    support::HeadlessHarness harness;
    engine::GameObject& character = engine::CreateGameObject("Character");
    engine::GameObject& eyes = engine::CreateGameObject("Eyes", &character.GetTransform());
    // Inactive during setup, so that the clips and the starting animation are in place before
    // activation.
    character.SetActive(false);
    auto& skeleton = character.AddComponent<engine::SkeletalAnimation>();
    auto emergence = MakeClip("emergence", 1.0f, {}, engine::WrapMode::Loop);
    auto eyesUp = MakeClip("eyes_up", 0.5f);
    // The path "Eyes" is the name of the child object created above.
    eyesUp->SetCurve("Eyes", "localPosition.y", engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f));
    skeleton.AddAnimation(emergence);
    skeleton.AddAnimation(eyesUp);
    skeleton.SetStartingAnimation("emergence", true);
    character.SetActive(true);

    EXPECT_EQ(skeleton.CurrentAnimationName(), "emergence");
    EXPECT_TRUE(skeleton.IsLooping());
    harness.RunSeconds(2.0);
    EXPECT_FALSE(skeleton.IsComplete());

    EXPECT_FALSE(skeleton.SetAnimation("eyes_sideways", false));
    EXPECT_EQ(skeleton.CurrentAnimationName(), "emergence");
    EXPECT_TRUE(capture.Contains("eyes_sideways"));

    ASSERT_TRUE(skeleton.SetAnimation("eyes_up", false));
    EXPECT_FLOAT_EQ(skeleton.AnimationDuration("eyes_up"), 0.5f);
    // 0.6 s runs past the 0.5 s clip, so y must rest on the curve's last value, 1.
    harness.RunSeconds(0.6);
    EXPECT_TRUE(skeleton.IsComplete());
    EXPECT_FLOAT_EQ(eyes.GetTransform().LocalPosition().y, 1.0f);
}

}  // namespace

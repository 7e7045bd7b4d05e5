/*
 * Plays named clips on an Animation component, frame by frame, and reads the outcome from playback
 * state and the recorder's log. The fixture owns the clips and the log, so both outlive the
 * harness that each test creates locally. Frame lengths are chosen against the clip lengths of 1,
 * 0.5 and 0.3 seconds, so changing either one changes the expected events.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using motiontest::FramesOf;

using animtest::EventRecorder;
using animtest::MakeClip;
using engine::GameObject;
using Log = std::vector<std::string>;

struct LegacyAnimationFixture : ::testing::Test {
    // Clip events are called by name, so the names are registered before a test body runs.
    LegacyAnimationFixture() { EventRecorder::RegisterMethods(); }
    Log log;
    std::shared_ptr<engine::AnimationClip> idle =
        MakeClip("Idle", 1.0f, {{0.0f, "Named"}}, engine::WrapMode::Loop);
    std::shared_ptr<engine::AnimationClip> appear = MakeClip("Appear", 0.5f, {{0.5f, "Open"}});
    std::shared_ptr<engine::AnimationClip> pop = MakeClip("Pop", 0.3f, {{0.3f, "Close"}});

    // An inactive object set up as content would, then activated.
    engine::Animation& Build() {
        GameObject& object = engine::CreateGameObject("Ball");
        // The component stays inactive while clips are added, so enabling it finds the default
        // clip already set.
        object.SetActive(false);
        object.AddComponent<EventRecorder>(&log);
        auto& animation = object.AddComponent<engine::Animation>();
        animation.AddClip(idle, "Idle");
        animation.AddClip(appear, "Appear");
        animation.AddClip(pop, "Pop");
        animation.SetClip(idle);
        object.SetActive(true);
        return animation;
    }
};

using LegacyAnimation = LegacyAnimationFixture;

TEST_F(LegacyAnimation, PlaysItsDefaultClipWhenEnabledAndStopsWhenDisabled) {
    support::HeadlessHarness harness(FramesOf(0.25f));
    engine::Animation& animation = Build();
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    harness.RunFrames(5);  // loops: the start event of the first and second loop
    // Five frames make 1.25 s, so the event at time 0 fires at the start and again at 1 s.
    EXPECT_EQ(log, (Log{"Named=", "Named="}));
    animation.GetGameObject().SetActive(false);
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(LegacyAnimation, QueuedClipStartsWhenTheOneBeforeEndsWithTheRestOfTheFrame) {
    support::HeadlessHarness harness(FramesOf(0.4f));
    engine::Animation& animation = Build();
    ASSERT_TRUE(animation.Play("Appear"));
    ASSERT_TRUE(animation.PlayQueued("Idle"));
    EXPECT_TRUE(animation.IsPlaying("Appear"));
    harness.RunFrames(1);
    EXPECT_TRUE(animation.IsPlaying("Appear"));
    harness.RunFrames(1);  // Appear ends at 0.5; Idle has played 0.3 s of its loop
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_NEAR(animation.PlayingNormalizedTime(), 0.3f, 1e-5f);
    // Idle's event appears once: Appear replaced the default clip before any frame had run, and
    // Idle started later from the queue.
    EXPECT_EQ(log, (Log{"Open", "Named="}));
}

TEST_F(LegacyAnimation, OnceClipStopsAtItsEndAndPlayingAPlayingClipDoesNotRewind) {
    support::HeadlessHarness harness(FramesOf(0.1f));
    engine::Animation& animation = Build();
    animation.Play("Pop");
    harness.RunFrames(2);
    // Pop lasts three frames of 0.1 s. A rewind here would leave it still playing after the next
    // frame.
    animation.Play("Pop");
    harness.RunFrames(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(log, (Log{"Close"}));
    animation.Play("Pop");  // ended: plays again from its start
    EXPECT_TRUE(animation.IsPlaying("Pop"));
}

TEST_F(LegacyAnimation, PerClipSpeedStopAndUnknownNames) {
    support::LogCapture capture;
    support::HeadlessHarness harness(FramesOf(0.1f));
    engine::Animation& animation = Build();
    // Three times the speed takes the 0.3 s clip to its end in one 0.1 s frame.
    animation.GetState("Pop")->speed = 3.0f;
    animation.Play("Pop");
    harness.RunFrames(1);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(log.back(), "Close");

    animation.Play("Idle");
    animation.PlayQueued("Pop");
    // Idle loops, so it would still be playing three frames later if Stop had not ended it.
    animation.Stop();
    harness.RunFrames(3);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(animation.Play("Explode"));
    EXPECT_FALSE(animation.PlayQueued("Explode"));
    // One message for each of the two refused calls.
    EXPECT_EQ(capture.CountContaining("no clip named 'Explode'"), 2);
}

}  // namespace

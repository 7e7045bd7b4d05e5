/*
 * Runs the Animator component on scene objects through harness frames and checks states, delivered
 * events and animated properties. LayoutController supplies a panel graph moved by triggers and
 * exit times, while tests about events or tracks build a one-state controller of their own. Events
 * reach an EventRecorder on the same object, and tracks write to transforms, activity or a
 * component reached through a registered binder. Expected values follow from the frame length
 * given to the harness, so the two must be changed together.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/tween/MotionTestKit.h"

#include <any>
#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

namespace {

using motiontest::FramesOf;

using animtest::EventRecorder;
using animtest::MakeClip;
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::GameObject;
using Log = std::vector<std::string>;

// Hidden (looping) -> Opening on "Open" -> Shown at Opening's end -> Closing on "Close"; Closing ends in
// Gone.
std::shared_ptr<engine::AnimatorController> LayoutController() {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Open", AnimatorParameterType::Trigger);
    c->AddParameter("Close", AnimatorParameterType::Trigger);
    c->AddParameter("Pulse", AnimatorParameterType::Bool);
    c->AddState({"Hidden", MakeClip("Hidden", 1.0f, {}, engine::WrapMode::Loop), 1.0f, true});
    // The event names are recorder methods, and the last event sits exactly on the clip's end,
    // where the exit transition is due as well.
    c->AddState({"Opening", MakeClip("Opening", 0.5f, {{0.1f, "Open"}, {0.2f, "Value"}, {0.5f, "Named"}}),
                 1.0f, false});
    c->AddState({"Shown", MakeClip("Shown", 1.0f, {}, engine::WrapMode::Loop), 1.0f, true});
    c->AddState({"Closing", MakeClip("Closing", 0.25f, {{0.25f, "Close"}}), 1.0f, false});
    // A state without a clip, so the controller has five states but four clips.
    c->AddState({"Gone", nullptr});
    c->AddTransition({"Hidden", "Opening", {{AnimatorConditionMode::If, "Open"}}});
    c->AddTransition({"Opening", "Shown", {}, true, 1.0f});
    c->AddTransition({"Shown", "Closing", {{AnimatorConditionMode::If, "Close"}}});
    c->AddTransition({"Closing", "Gone", {}, true, 1.0f});
    return c;
}

struct AnimatorFixture : ::testing::Test {
    // Registration comes first because the clips call recorder methods by name.
    AnimatorFixture() { EventRecorder::RegisterMethods(); }
    Log log;  // outlives the harness
};

using AnimatorPlayback = AnimatorFixture;

TEST_F(AnimatorPlayback, TriggerThenExitTimeWalkTheLayoutThroughItsStates) {
    support::HeadlessHarness harness(FramesOf(0.1f));
    GameObject& panel = engine::CreateGameObject("Panel");
    panel.AddComponent<EventRecorder>(&log);
    auto& animator = panel.AddComponent<engine::Animator>(LayoutController());
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    harness.RunFrames(2);
    animator.SetTrigger("Open");
    harness.RunFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Opening");
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.5f);
    // The frame that takes the trigger also plays 0.1 s of Opening, just enough to reach its first
    // event.
    EXPECT_EQ(log, Log{"Open"});
    harness.RunFrames(4);  // 0.5 s into Opening: its end event, then Shown
    EXPECT_EQ(log, (Log{"Open", "Value=0.0", "Named="}));
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    // The trigger was used up by the transition and does not stay set.
    EXPECT_FALSE(animator.GetBool("Open"));
    animator.SetTrigger("Close");
    // Closing lasts 0.25 s, so it ends within the third frame and moves on to Gone.
    harness.RunFrames(3);
    EXPECT_EQ(animator.CurrentStateName(), "Gone");
    EXPECT_EQ(log.back(), "Close");
}

TEST_F(AnimatorPlayback, OneLongFrameFiresEveryEventItStepsOverExactlyOnce) {
    support::HeadlessHarness harness(FramesOf(0.75f));
    GameObject& panel = engine::CreateGameObject("Panel");
    panel.AddComponent<EventRecorder>(&log);
    auto& animator = panel.AddComponent<engine::Animator>(LayoutController());
    animator.Play("Opening");
    harness.RunFrames(1);  // over all three events and the clip's end, into Shown
    EXPECT_EQ(log, (Log{"Open", "Value=0.0", "Named="}));
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    // Of the 0.75 s frame, 0.5 s finishes Opening and the remaining 0.25 s is played in Shown.
    EXPECT_NEAR(animator.CurrentNormalizedTime(), 0.25f, 1e-5f);
    harness.RunFrames(2);
    // Shown has no events, so two more frames must leave the three entries as they are.
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(AnimatorPlayback, EventWithoutReceiverWarnsOnceAndThrowingReceiverIsContained) {
    // Created before the harness and so destroyed after it, which keeps the capture in place
    // during teardown.
    support::LogCapture capture;
    support::HeadlessHarness harness(FramesOf(0.25f));
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState(
        {"Loop",
         MakeClip("Loop", 0.5f, {{0.1f, "Nobody"}, {0.2f, "Fail"}, {0.3f, "Open"}}, engine::WrapMode::Loop),
         1.0f, true});
    GameObject& object = engine::CreateGameObject("Thing");
    object.AddComponent<EventRecorder>(&log);
    object.AddComponent<engine::Animator>(c);
    harness.RunFrames(6);  // three loops
    // The event without a receiver comes round in three loops but is reported once, whereas the
    // throwing one is reported each time.
    EXPECT_EQ(capture.CountContaining("'Nobody'"), 1);
    EXPECT_EQ(capture.CountContaining("event handler failed"), 3);
    // Open lies after the throwing event in the same loop, so three entries show that the
    // exception does not cut off later events.
    EXPECT_EQ(log, (Log{"Open", "Open", "Open"}));
}

TEST_F(AnimatorPlayback, UnknownParametersAndStatesWarnAndChangeNothing) {
    support::LogCapture capture;
    support::HeadlessHarness harness;
    auto& animator = engine::CreateGameObject("Panel").AddComponent<engine::Animator>(LayoutController());
    animator.SetTrigger("Missing");
    animator.SetBool("Open", true);  // a trigger, not a bool
    animator.Play("Nowhere");
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    // One warning for each of the three refused calls.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 3);
}

TEST_F(AnimatorPlayback, ReEnablingStartsOverInTheDefaultState) {
    support::HeadlessHarness harness;
    GameObject& panel = engine::CreateGameObject("Panel");
    auto& animator = panel.AddComponent<engine::Animator>(LayoutController());
    // Pulse is false by default, so it must be changed first for the check after re-enabling to
    // mean anything.
    animator.SetBool("Pulse", true);
    animator.Play("Shown");
    harness.RunFrames(2);
    // Going inactive and back discards both the state and the parameters; nothing resumes where it
    // stopped.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    EXPECT_FALSE(animator.GetBool("Pulse"));
}

TEST_F(AnimatorPlayback, AnEventThatDeactivatesItsObjectEndsTheFrameForIt) {
    support::HeadlessHarness harness(FramesOf(1.0f));
    auto c = std::make_shared<engine::AnimatorController>();
    // Both events lie within a single 1 s frame; the first one switches the object off, so the
    // second must not be delivered.
    c->AddState({"A", MakeClip("A", 1.0f, {{0.2f, "HideSelf"}, {0.4f, "Open"}})});
    GameObject& object = engine::CreateGameObject("Thing");
    object.AddComponent<EventRecorder>(&log);
    object.AddComponent<engine::Animator>(c);
    // The second frame shows that an inactive object does not go on to the skipped event either.
    harness.RunFrames(2);
    EXPECT_EQ(log, Log{"HideSelf"});
}

TEST_F(AnimatorPlayback, SpeedAndUnscaledTimeDecideHowFarAFrameGoes) {
    support::HeadlessHarness harness(FramesOf(0.1f));
    auto& normal = engine::CreateGameObject("A").AddComponent<engine::Animator>(LayoutController());
    auto& unscaled = engine::CreateGameObject("B").AddComponent<engine::Animator>(LayoutController());
    unscaled.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    normal.SetSpeed(2.0f);
    harness.RunFrames(2);
    // Two frames of 0.1 s at speed 2 cover 0.4 of the one-second Hidden clip.
    EXPECT_NEAR(normal.CurrentNormalizedTime(), 0.4f, 1e-5f);
    // With the time scale at 0 the normal animator stays at 0.4, while the unscaled one goes on
    // from 0.2 to 0.3.
    harness.Runtime().SetTimeScale(0.0f);
    harness.RunFrames(1);
    EXPECT_NEAR(normal.CurrentNormalizedTime(), 0.4f, 1e-5f);
    EXPECT_NEAR(unscaled.CurrentNormalizedTime(), 0.3f, 1e-5f);
    ASSERT_EQ(normal.AnimationClips().size(), 4u);
    EXPECT_EQ(normal.GetCurrentClips().front()->Name(), "Hidden");
}

// A component with a float and a "sprite" for a binder registered the way drawing modules register theirs.
class Gauge : public engine::Component {
public:
    // Public fields that the binder's setters write and the track test reads.
    float level = 0.0f;
    std::string picture;
};

// Turns a channel name into a setter for the Gauge on the target object. The lookup happens once,
// when the channel is bound, and the setter then runs with the track's values.
class GaugeBinder final : public engine::PropertyBinder {
public:
    FloatSetter BindFloat(GameObject& target, std::string_view channel) const override {
        engine::Ref<Gauge> gauge(target.GetComponent<Gauge>());
        // An empty setter tells the caller that nothing can be bound, either because the target
        // has no Gauge or because the channel is unknown.
        if (!gauge || channel != "level") return {};
        return [gauge](float v) {
            // The captured reference is checked on each call, so a Gauge destroyed after binding
            // is skipped and not written to.
            if (Gauge* g = gauge.Get()) g->level = v;
        };
    }
    ObjectSetter BindObject(GameObject& target, std::string_view channel) const override {
        engine::Ref<Gauge> gauge(target.GetComponent<Gauge>());
        if (!gauge || channel != "picture") return {};
        return [gauge](const std::any& v) {
            // any_cast throws unless the value holds exactly a std::string, so the keys in the
            // test wrap their literals in std::string.
            if (Gauge* g = gauge.Get()) g->picture = std::any_cast<std::string>(v);
        };
    }
};

TEST_F(AnimatorPlayback, TracksDriveTransformsActivityAndRegisteredProperties) {
    // The registered name is the part of a property before the dot: "gauge.level" reaches this
    // binder as channel "level". It has to be in place before the animator plays the clip.
    engine::AnimationBindings::Register("gauge", std::make_shared<GaugeBinder>());
    support::LogCapture capture;
    support::HeadlessHarness harness(FramesOf(0.25f));
    auto clip = MakeClip("Pop", 1.0f);
    clip->SetCurve("", "localPosition.y", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f));
    clip->SetCurve("", "localScale.x", engine::AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    // Off until 0.5 s, then on.
    clip->SetCurve("Badge", "active", engine::AnimationCurve::Steps({{0.0f, 0.0f}, {0.5f, 1.0f}}));
    clip->SetCurve("Badge", "gauge.level", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    clip->SetObjectKeys("Badge", "gauge.picture",
                        {{0.0f, std::string("empty")}, {0.75f, std::string("full")}});
    // This track names a child that does not exist and the next one an unknown property; both are
    // expected to be reported without stopping the other tracks.
    clip->SetCurve("Missing", "localPosition.x", engine::AnimationCurve::Constant(0.0f, 1.0f, 9.0f));
    clip->SetCurve("", "nosuch.x", engine::AnimationCurve::Constant(0.0f, 1.0f, 9.0f));
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState({"Pop", clip});

    GameObject& root = engine::CreateGameObject("Root");
    // The track path "Badge" is matched by the name of this child of the animated object.
    GameObject& badge = engine::CreateGameObject("Badge", &root.GetTransform());
    Gauge& gauge = badge.AddComponent<Gauge>();
    root.AddComponent<engine::Animator>(c);
    harness.RunFrames(1);
    // A quarter of the way along a line from 0 to 4 gives 1.
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 2.0f);
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(gauge.picture, "empty");
    // Three frames make 0.75 s: past the activity step at 0.5 and exactly on the second picture
    // key.
    harness.RunFrames(2);
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_FLOAT_EQ(gauge.level, 0.75f);
    EXPECT_EQ(gauge.picture, "full");
    harness.RunFrames(4);  // held at the end
    EXPECT_FLOAT_EQ(root.GetTransform().LocalPosition().y, 4.0f);
    // Seven frames have run, yet each unusable track was reported once.
    EXPECT_EQ(capture.CountContaining("Missing/localPosition.x"), 1);
    EXPECT_EQ(capture.CountContaining("nosuch.x"), 1);
    // Removes the binder again so that it does not stay registered for tests that run later.
    engine::AnimationBindings::Unregister("gauge");
}

TEST_F(AnimatorPlayback, ClonedAnimatorPlaysOnItsOwnObject) {
    support::HeadlessHarness harness(FramesOf(0.5f));
    auto clip = MakeClip("Rise", 1.0f);
    clip->SetCurve("", "localPosition.y", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState({"Rise", clip});
    GameObject& original = engine::CreateGameObject("Riser");
    original.AddComponent<engine::Animator>(c);
    harness.RunFrames(1);
    // The original is halfway through its clip when it is copied.
    GameObject& copy = engine::Instantiate(original);
    harness.RunFrames(1);
    EXPECT_FLOAT_EQ(original.GetTransform().LocalPosition().y, 2.0f);
    // The copy starts its own clip from the beginning: after one 0.5 s frame it is at 1, while the
    // original has finished at 2.
    EXPECT_FLOAT_EQ(copy.GetTransform().LocalPosition().y, 1.0f);
    // Both animators share one controller object, while each keeps its own playback position.
    EXPECT_EQ(copy.GetComponent<engine::Animator>()->RuntimeAnimatorController(), c);
}

}  // namespace

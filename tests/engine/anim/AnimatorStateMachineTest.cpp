/*
 * Drives the state machine directly with chosen time steps, without a runtime or scene objects.
 * PanelController builds the shared graph, and the fixture's Step advances the machine and
 * collects the names of the events it reports. The checks look at the current state, the playhead
 * and the event order, which together show how a frame is divided between two states.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<AnimationClip> Clip(std::string name, float length, std::vector<float> eventTimes = {}) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->SetLength(length);
    for (float t : eventTimes) clip->AddEvent(AnimationEvent{t, name + "@" + std::to_string(t).substr(0, 3)});
    return clip;
}

// Idle (looping) -> Show on the trigger "Show"; Show -> Shown at its end; any state -> Hidden while "Hide".
std::shared_ptr<AnimatorController> PanelController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Show", AnimatorParameterType::Trigger);
    c->AddParameter("Hide", AnimatorParameterType::Bool);
    // No transition reads Pulse; its default of true lets the reset test see a parameter being
    // restored.
    c->AddParameter("Pulse", AnimatorParameterType::Bool, true);
    c->AddState({"Idle", Clip("Idle", 1.0f, {0.5f}), 1.0f, true});
    // At speed 2 the one-second clip is over after 0.5 s.
    c->AddState({"Show", Clip("Show", 1.0f, {0.0f, 1.0f}), 2.0f, false});
    c->AddState({"Shown", Clip("Shown", 1.0f, {0.0f, 0.2f}), 1.0f, true});
    c->AddState({"Hidden", nullptr, 1.0f, false});
    c->AddTransition({"Idle", "Show", {{AnimatorConditionMode::If, "Show"}}});
    // With no conditions, the exit time of 1.0, the clip's end, is all that this transition waits
    // for.
    c->AddTransition({"Show", "Shown", {}, true, 1.0f});
    c->AddTransition({"", "Hidden", {{AnimatorConditionMode::If, "Hide"}}});
    return c;
}

struct AnimatorStateMachineFixture : ::testing::Test {
    AnimatorStateMachine machine{PanelController()};
    std::vector<std::string> events;
    void Step(float dt) {
        machine.Advance(dt, [this](const AnimationEvent& e) {
            events.push_back(e.functionName);
            return true;
        });
    }
    std::string State() const { return machine.CurrentState()->name; }
};

using AnimatorStateMachineTransitions = AnimatorStateMachineFixture;

TEST_F(AnimatorStateMachineTransitions, TriggerSwitchesAtTheNextFrameAndIsConsumed) {
    Step(0.25f);
    EXPECT_EQ(State(), "Idle");
    ASSERT_TRUE(machine.SetTrigger("Show"));
    // Setting a trigger does not switch states by itself; it stays readable as true until an
    // advance uses it.
    EXPECT_EQ(machine.GetBool("Show"), true);
    Step(0.1f);
    EXPECT_EQ(State(), "Show");
    EXPECT_EQ(machine.GetBool("Show"), false);
    // The switch comes at the start of the step, so all of its 0.1 s is played in Show.
    EXPECT_NEAR(machine.Playhead().Time(), 0.2f, 1e-6f);  // the state plays at twice the speed
}

TEST_F(AnimatorStateMachineTransitions, ExitTimeCarriesTheRestOfTheFrameIntoTheNextState) {
    machine.Play("Show");
    Step(0.75f);  // Show lasts 0.5 s at speed 2: 0.25 s go on in Shown
    EXPECT_EQ(State(), "Shown");
    EXPECT_NEAR(machine.Playhead().Time(), 0.25f, 1e-6f);
    // The end event of Show comes before the start event of Shown, and the 0.25 s left over is
    // enough to pass the event at 0.2.
    EXPECT_EQ(events, (std::vector<std::string>{"Show@0.0", "Show@1.0", "Shown@0.0", "Shown@0.2"}));
}

TEST_F(AnimatorStateMachineTransitions, AnyStateTransitionInterruptsWhileItsConditionHolds) {
    Step(0.3f);
    machine.SetBool("Hide", true);
    Step(0.1f);
    EXPECT_EQ(State(), "Hidden");
    EXPECT_EQ(machine.Playhead().NormalizedTime(), 1.0f);  // a state without a clip is over at once
    Step(0.1f);
    EXPECT_EQ(State(), "Hidden");  // no transition back into the state itself
}

TEST_F(AnimatorStateMachineTransitions, FractionalExitTimeOfALoopWaitsForItsConditionThenTheNextPass) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Go", AnimatorParameterType::Bool);
    c->AddState({"Loop", Clip("Loop", 1.0f), 1.0f, true});
    c->AddState({"Next", Clip("Next", 1.0f), 1.0f, false});
    c->AddTransition({"Loop", "Next", {{AnimatorConditionMode::If, "Go"}}, true, 0.5f});
    AnimatorStateMachine m(c);
    // Passes the exit points at 0.5 and 1.5 while Go is still false. The clips carry no events, so
    // no callback is given.
    m.Advance(1.75f, nullptr);
    EXPECT_EQ(m.CurrentState()->name, "Loop");
    // Setting the condition now does not make up for the missed points; the next chance is at 2.5.
    m.SetBool("Go", true);
    m.Advance(0.5f, nullptr);  // 1.75 -> 2.25: crosses 2.5? no; stays
    EXPECT_EQ(m.CurrentState()->name, "Loop");
    m.Advance(0.5f, nullptr);  // 2.25 -> 2.75: crosses 2.5, 0.25 s into Next
    EXPECT_EQ(m.CurrentState()->name, "Next");
    EXPECT_NEAR(m.Playhead().Time(), 0.25f, 1e-5f);
}

TEST_F(AnimatorStateMachineTransitions, UnknownNamesAreRefusedAndResetRestoresDefaults) {
    EXPECT_FALSE(machine.SetBool("Show", true));  // a trigger, not a bool
    EXPECT_FALSE(machine.SetTrigger("Missing"));
    EXPECT_FALSE(machine.Play("Missing"));
    // An unknown name gives no value at all, which keeps it apart from a parameter that is false.
    EXPECT_EQ(machine.GetBool("Missing"), std::nullopt);
    machine.SetBool("Pulse", false);
    // The second argument is a start position as a fraction of the clip.
    machine.Play("Shown", 0.5f);
    EXPECT_FLOAT_EQ(machine.Playhead().NormalizedTime(), 0.5f);
    machine.Reset();
    // Reset undoes both the state change and the parameter change made above.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(machine.GetBool("Pulse"), true);
}

TEST(AnimatorController, RejectsTransitionsOnUnknownNamesAndListsEachClipOnce) {
    auto c = PanelController();
    EXPECT_THROW(c->AddTransition({"Idle", "Nowhere"}), std::invalid_argument);
    EXPECT_THROW(c->AddTransition({"Idle", "Show", {{AnimatorConditionMode::If, "Nope"}}}),
                 std::invalid_argument);
    // State names are unique, so a second Idle is refused.
    EXPECT_THROW(c->AddState({"Idle", nullptr}), std::invalid_argument);
    auto shared = Clip("Shared", 1.0f);
    c->AddState({"A", shared});
    c->AddState({"B", shared});
    auto clips = c->AnimationClips();
    // Idle, Show, Shown and Shared make four: Hidden has no clip, and the clip used by both A and
    // B counts once.
    ASSERT_EQ(clips.size(), 4u);
    EXPECT_EQ(clips.back(), shared);
}

}  // namespace
}  // namespace engine

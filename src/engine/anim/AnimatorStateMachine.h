#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayhead.h"

namespace engine {

// The running state of one animator over its controller: parameter values, the current state and its clip
// time. Knows nothing of scene objects: the Animator component feeds it time, binds the current clip to its
// object and delivers the events it reports.
class AnimatorStateMachine {
public:
    using EventSink = ClipPlayhead::EventSink;

    AnimatorStateMachine() = default;
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Takes a controller (or none) and resets.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // The default state from time 0, every parameter at its default.
    void Reset();

    // Parameter access; false (or nothing) when the controller has no such parameter of that kind.
    bool SetBool(std::string_view name, bool value);
    std::optional<bool> GetBool(std::string_view name) const;
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);

    // Switches to a state at once, at a normalised time of its clip; false when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);

    // Moves time on by deltaTime (already scaled by the animator's speed; negative moves nothing): takes a
    // transition whose conditions hold without exit time, then plays the state, taking exit-time transitions
    // as their time passes and carrying the rest of the frame into the next state. False when an event ended
    // the step early (the sink said stop, or the event switched the state itself).
    bool Advance(float deltaTime, const EventSink& sink);

    // Null without a controller or states.
    const AnimatorState* CurrentState() const;
    const ClipPlayhead& Playhead() const { return _playhead; }

private:
    void Enter(int state, float normalizedTime);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    const AnimatorTransition* ImmediateTransition() const;
    // The exit-time transition of the current state crossed first between the playhead and clip time `to`,
    // and the clip time of the crossing.
    const AnimatorTransition* ExitTransition(float to, float& crossingTime) const;
    std::optional<int> ParameterIndex(std::string_view name, AnimatorParameterType type) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<bool> _values;
    int _state = -1;
    ClipPlayhead _playhead;
};

}  // namespace engine

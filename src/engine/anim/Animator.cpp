/*
 * Puts a state machine on a scene object: parameter and state calls go to the machine, and a
 * refused name becomes a warning. Each frame Animate picks and scales the time step, lets the
 * machine advance and fire events, then shows the pose at its playhead. The controller is held
 * here as well as in the machine, so both must be set together.
 */
#include "engine/anim/Animator.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// CurrentStateName returns a reference, so it needs a lasting string to refer to when no state
// plays.
const std::string NoState;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {
    _machine.SetController(_controller);
}

// The state machine is not copied: the copy shares the controller but begins in the default state
// with default parameters.
Animator::Animator(const Animator& other)
    : AnimatedComponent(other),
      _controller(other._controller),
      _speed(other._speed),
      _updateMode(other._updateMode) {
    _machine.SetController(_controller);
}

const std::shared_ptr<const AnimatorController>& Animator::RuntimeAnimatorController() const {
    return _controller;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // This resets the machine even when the controller is the same one, so parameter values and
    // the playing state are lost.
    _machine.SetController(_controller);
}

void Animator::OnPlayerEnabled() {
    // Parameters set while the animator was disabled are dropped here as well; set them after
    // enabling it.
    _machine.Reset();
}

void Animator::Warn(std::string_view what, std::string_view name) const {
    std::string owner = IsDestroyed() ? std::string("?") : GetGameObject().Name();
    if (!_controller) {
        Debug::LogWarning("Animator on '" + owner + "' has no controller (" + std::string(what) + " '" +
                          std::string(name) + "')");
        return;
    }
    Debug::LogWarning("Animator on '" + owner + "': " + std::string(what) + " '" + std::string(name) +
                      "' does not exist");
}

void Animator::SetTrigger(std::string_view name) {
    if (!_machine.SetTrigger(name)) Warn("trigger", name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (!_machine.ResetTrigger(name)) Warn("trigger", name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!_machine.SetBool(name, value)) Warn("bool parameter", name);
}

bool Animator::GetBool(std::string_view name) const {
    std::optional<bool> value = _machine.GetBool(name);
    // Triggers can be read too, so this warns only when the name is neither a bool nor a trigger.
    // The caller then gets false.
    if (!value) Warn("parameter", name);
    return value.value_or(false);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!_machine.Play(stateName, normalizedTime)) Warn("state", stateName);
}

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* state = _machine.CurrentState();
    return state ? state->name : NoState;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* state = _machine.CurrentState();
    return state && state->name == stateName;
}

float Animator::CurrentStateLength() const {
    return _machine.Playhead().Length();
}

float Animator::CurrentNormalizedTime() const {
    return _machine.Playhead().NormalizedTime();
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::GetCurrentClips() const {
    const AnimatorState* state = _machine.CurrentState();
    if (!state || !state->clip) return {};
    return {state->clip};
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::AnimationClips() const {
    return _controller ? _controller->AnimationClips() : std::vector<std::shared_ptr<const AnimationClip>>{};
}

void Animator::Animate(float deltaTime, float unscaledDeltaTime) {
    if (!_machine.CurrentState()) return;
    // Events fired inside Advance can destroy this animator, so a Ref made beforehand is what
    // tells afterwards whether members may still be touched.
    Ref<Component> self(this);
    // The state's own speed is applied later, in the machine: 0.02 s at animator speed 2 and state
    // speed 0.5 moves the clip 0.02 s. A negative speed holds the clip still, as Advance raises
    // negative steps to 0.
    float delta = (_updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime) * _speed;
    _machine.Advance(delta, EventsOf(_machine.Playhead()));
    // An event may have switched this animator off or destroyed it; a state it switched to still shows.
    if (!self || !IsActiveAndEnabled()) return;
    ShowPose(_machine.Playhead());
}

}  // namespace engine

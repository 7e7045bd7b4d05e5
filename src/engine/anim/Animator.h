#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateMachine.h"

namespace engine {

// Whether an animator follows game time or real time (menus that move while the game is paused).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays a controller's state machine on its object. Each time it is enabled it starts over in the default
// state with every parameter at its default. Parameters and states are named as in the controller; an unknown
// name is logged as a warning and changes nothing. Events of the playing clips call methods registered with
// ClipMethods on the object's components.
class Animator final : public AnimatedComponent {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& RuntimeAnimatorController() const;
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Switches to a state at once (from a normalised time of its clip).
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // The playing state: its name (empty without a controller), whether it is the one named, its clip's
    // length in seconds, and its normalised time (loops counted, so past 1 once a single play has ended).
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    float CurrentStateLength() const;
    float CurrentNormalizedTime() const;
    // The clips playing now on the one layer: none or the current state's.
    std::vector<std::shared_ptr<const AnimationClip>> GetCurrentClips() const;
    // Every clip of the controller.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    void Animate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void OnPlayerEnabled() override;

private:
    void Warn(std::string_view what, std::string_view name) const;

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    AnimatorStateMachine _machine;
};

}  // namespace engine

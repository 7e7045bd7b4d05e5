#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

// A transition's condition on a parameter: If holds while the bool (or trigger) is set, IfNot while it is
// not.
enum class AnimatorConditionMode { If, IfNot };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
};

// A switch from one state (empty `from`: any state other than the destination) to another once every
// condition holds. With an exit time it waits until the source state's normalised time passes exitTime (each
// loop passes a fractional exit time below 1); without, it is taken at the start of the first frame its
// conditions hold. A trigger that a taken transition names is reset.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
};

struct AnimatorState {
    std::string name{};
    std::shared_ptr<const AnimationClip> clip{};  // may be null: an empty state of zero length
    float speed = 1.0f;
    bool loop = false;
};

// The asset behind an Animator: parameters, states with their clips, and transitions, on one layer. Built
// once by content and shared (std::shared_ptr<const AnimatorController>) by every animator that uses it.
class AnimatorController {
public:
    // Adding a parameter, state or transition with an existing or unknown name throws: controllers are
    // authored in code, and a wrong name there is a programming error.
    void AddParameter(std::string name, AnimatorParameterType type, bool defaultValue = false);
    // The first state added is the default until SetDefaultState says otherwise.
    void AddState(AnimatorState state);
    void SetDefaultState(std::string_view name);
    void AddTransition(AnimatorTransition transition);

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    int DefaultStateIndex() const { return _defaultState; }
    // -1 when unknown.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // The controller's clips in state order, each once.
    std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    int _defaultState = -1;
};

}  // namespace engine

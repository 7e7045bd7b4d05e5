/*
 * Builds the shared description that state machines run on and checks names as it grows.
 * Parameters and states must be added before the transitions that name them. Entries are only ever
 * appended, so an index from FindState or FindParameter stays valid, and the order of transitions
 * matters: the state machine prefers the earlier one when several qualify.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type, bool defaultValue) {
    if (FindParameter(name) >= 0)
        throw std::invalid_argument("AnimatorController: parameter '" + name + "' exists");
    // The default counts for bools only; a state machine starts its triggers unset whatever is
    // given here.
    _parameters.push_back(AnimatorParameter{std::move(name), type, defaultValue});
}

void AnimatorController::AddState(AnimatorState state) {
    if (FindState(state.name) >= 0)
        throw std::invalid_argument("AnimatorController: state '" + state.name + "' exists");
    _states.push_back(std::move(state));
    // Only the first state finds the index still at -1; later ones leave the default alone.
    if (_defaultState < 0) _defaultState = 0;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    int index = FindState(name);
    if (index < 0) throw std::invalid_argument("AnimatorController: no state '" + std::string(name) + "'");
    _defaultState = index;
}

// All names are checked before anything is stored, so a throw leaves the controller unchanged. The
// state machine relies on this: it uses the indices found for these names without testing for -1.
void AnimatorController::AddTransition(AnimatorTransition transition) {
    if (!transition.from.empty() && FindState(transition.from) < 0) {
        throw std::invalid_argument("AnimatorController: transition from unknown state '" + transition.from +
                                    "'");
    }
    if (FindState(transition.to) < 0) {
        throw std::invalid_argument("AnimatorController: transition to unknown state '" + transition.to +
                                    "'");
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        if (FindParameter(condition.parameter) < 0) {
            throw std::invalid_argument("AnimatorController: condition on unknown parameter '" +
                                        condition.parameter + "'");
        }
    }
    _transitions.push_back(std::move(transition));
}

int AnimatorController::FindState(std::string_view name) const {
    auto it =
        std::find_if(_states.begin(), _states.end(), [&](const AnimatorState& s) { return s.name == name; });
    return it == _states.end() ? -1 : static_cast<int>(it - _states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    auto it = std::find_if(_parameters.begin(), _parameters.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    return it == _parameters.end() ? -1 : static_cast<int>(it - _parameters.begin());
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    for (const AnimatorState& state : _states) {
        // Clips are compared by pointer, so a clip used by two states is listed once, while two
        // separate clips of the same name both appear. States without a clip add nothing.
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
            clips.push_back(state.clip);
    }
    return clips;
}

}  // namespace engine

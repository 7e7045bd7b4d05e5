/*
 * Runs a controller's states over time. It holds one value per parameter, the index of the current
 * state and a playhead for that state's clip. Advance first takes at most one immediate
 * transition, then plays forward, stopping at each exit-time transition to enter the next state
 * with the time left over. Enter is the one way into a state, and triggers named by a taken
 * transition are cleared just before it.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Exit-time transitions taken in one frame at most; guards against states of zero length leading in a ring.
constexpr int MaxTransitionsPerFrame = 16;

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void AnimatorStateMachine::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Values and state index belong to the old controller and would point at the wrong entries of
    // the new one.
    Reset();
}

void AnimatorStateMachine::Reset() {
    _values.clear();
    _state = -1;
    _playhead.Clear();
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->Parameters()) {
        // One value per parameter in the controller's order, so a parameter's index serves for
        // both lists.
        _values.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue);
    }
    if (_controller->DefaultStateIndex() >= 0) Enter(_controller->DefaultStateIndex(), 0.0f);
}

std::optional<int> AnimatorStateMachine::ParameterIndex(std::string_view name,
                                                        AnimatorParameterType type) const {
    if (!_controller) return std::nullopt;
    int index = _controller->FindParameter(name);
    // A name of the wrong type counts as unknown, so SetBool on a trigger fails just as on a
    // missing name.
    if (index < 0 || _controller->Parameters()[static_cast<size_t>(index)].type != type) return std::nullopt;
    return index;
}

bool AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    auto index = ParameterIndex(name, AnimatorParameterType::Bool);
    if (!index) return false;
    _values[static_cast<size_t>(*index)] = value;
    return true;
}

std::optional<bool> AnimatorStateMachine::GetBool(std::string_view name) const {
    auto index = ParameterIndex(name, AnimatorParameterType::Bool);
    if (!index) index = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (!index) return std::nullopt;
    return _values[static_cast<size_t>(*index)];
}

bool AnimatorStateMachine::SetTrigger(std::string_view name) {
    auto index = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (!index) return false;
    _values[static_cast<size_t>(*index)] = true;
    return true;
}

bool AnimatorStateMachine::ResetTrigger(std::string_view name) {
    auto index = ParameterIndex(name, AnimatorParameterType::Trigger);
    if (!index) return false;
    _values[static_cast<size_t>(*index)] = false;
    return true;
}

// Takes effect without looking at transitions or conditions and leaves set triggers as they are.
// An unknown name leaves the current state playing.
bool AnimatorStateMachine::Play(std::string_view state, float normalizedTime) {
    if (!_controller) return false;
    int index = _controller->FindState(state);
    if (index < 0) return false;
    Enter(index, normalizedTime);
    return true;
}

const AnimatorState* AnimatorStateMachine::CurrentState() const {
    if (!_controller || _state < 0) return nullptr;
    return &_controller->States()[static_cast<size_t>(_state)];
}

void AnimatorStateMachine::Enter(int state, float normalizedTime) {
    _state = state;
    const AnimatorState& s = _controller->States()[static_cast<size_t>(state)];
    float length = s.clip ? s.clip->Length() : 0.0f;
    // The playhead works in seconds: 0.5 of a 2 s clip starts at 1 s. Negative values start at 0,
    // and so does a state without a clip.
    _playhead.Start(s.clip, s.loop, std::max(0.0f, normalizedTime) * length);
}

bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        bool value = _values[static_cast<size_t>(_controller->FindParameter(condition.parameter))];
        // If needs the value true and IfNot needs it false. A transition without conditions never
        // gets here and holds.
        if (value != (condition.mode == AnimatorConditionMode::If)) return false;
    }
    return true;
}

// Without this a trigger would stay set and could cause another transition later on.
void AnimatorStateMachine::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        int index = _controller->FindParameter(condition.parameter);
        if (_controller->Parameters()[static_cast<size_t>(index)].type == AnimatorParameterType::Trigger) {
            _values[static_cast<size_t>(index)] = false;
        }
    }
}

const AnimatorTransition* AnimatorStateMachine::ImmediateTransition() const {
    const std::string& current = CurrentState()->name;
    // Transitions from any state come first, as they interrupt whatever plays.
    for (bool anyState : {true, false}) {
        for (const AnimatorTransition& t : _controller->Transitions()) {
            if (t.from.empty() != anyState) continue;
            // Any-state transitions skip the state already playing; otherwise a bool that stays
            // true would restart it every frame.
            if (anyState ? t.to == current : (t.from != current || t.hasExitTime)) continue;
            if (ConditionsHold(t)) return &t;
        }
    }
    return nullptr;
}

// Finds the exit-time transition crossed first between the playhead's time and to, both in clip
// seconds. On a tie the one added earlier wins. Without a match it returns null and crossingTime
// is infinite.
const AnimatorTransition* AnimatorStateMachine::ExitTransition(float to, float& crossingTime) const {
    const AnimatorState& state = *CurrentState();
    float length = _playhead.Length();
    float from = _playhead.Time();
    bool fresh = _playhead.IsFresh();
    const AnimatorTransition* best = nullptr;
    float bestCrossing = std::numeric_limits<float>::infinity();
    for (const AnimatorTransition& t : _controller->Transitions()) {
        if (!t.hasExitTime || t.from != state.name || !ConditionsHold(t)) continue;
        float crossing;
        if (length <= 0.0f) {
            crossing = from;  // an empty state is over as soon as it plays
        } else {
            float exit = std::max(0.0f, t.exitTime);
            float passed = from / length;
            float point = exit;
            // Moves the exit point to the loop being played. With exit time 0.75 and 1.9 loops
            // played, ceil(1.15) is 2 and the point is 2.75; for a 2 s clip that is a crossing at
            // 5.5 s.
            if (state.loop && exit < 1.0f && passed > exit) point = exit + std::ceil(passed - exit);
            // A point exactly at the playhead counts only when the playhead is fresh, or one
            // already reached would be taken again. A loop then waits for its next round, while
            // other states have no further crossing.
            if (point < passed || (point == passed && !fresh)) {
                if (!(state.loop && exit < 1.0f)) continue;
                point += 1.0f;
            }
            crossing = point * length;
        }
        if (crossing <= to && crossing < bestCrossing) {
            best = &t;
            bestCrossing = crossing;
        }
    }
    crossingTime = bestCrossing;
    return best;
}

// Returns false when an event ended the step early, in which case the rest of the time is not
// played.
bool AnimatorStateMachine::Advance(float deltaTime, const EventSink& sink) {
    if (!CurrentState()) return true;
    if (const AnimatorTransition* t = ImmediateTransition()) {
        int target = _controller->FindState(t->to);
        ConsumeTriggers(*t);
        Enter(target, 0.0f);
    }
    float remaining = std::max(0.0f, deltaTime);
    for (int taken = 0;; ++taken) {
        const AnimatorState& state = *CurrentState();
        float speed = std::max(0.0f, state.speed);
        // The time left is in seconds before the state's speed, while to and crossing are in clip
        // seconds.
        float to = _playhead.Time() + remaining * speed;
        float crossing = 0.0f;
        // At the limit the search is skipped, so the current state simply plays out the remaining
        // time and the loop ends.
        const AnimatorTransition* exit =
            taken < MaxTransitionsPerFrame ? ExitTransition(to, crossing) : nullptr;
        if (!exit) {
            return _playhead.AdvanceTo(to, sink);
        }
        float used = crossing - _playhead.Time();
        // Leaves before the transition is applied, so a state the event switched to is not
        // replaced, and no member is touched after the event.
        if (!_playhead.AdvanceTo(crossing, sink)) return false;  // an event ended the step
        // Converts clip time back before the next state applies its own speed. With 0.5 s left at
        // speed 2, a crossing 0.2 clip seconds ahead uses 0.1 s and leaves 0.4 s. At speed 0 there
        // is nothing to divide by, and the next state starts with no time left.
        remaining = speed > 0.0f ? std::max(0.0f, remaining - used / speed) : 0.0f;
        ConsumeTriggers(*exit);
        Enter(_controller->FindState(exit->to), 0.0f);
    }
}

}  // namespace engine

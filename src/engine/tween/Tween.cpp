/*
 * Moves a tween along one timeline that holds the delay followed by the loops. Each frame Advance
 * adds the time step, and Goto turns the new position into a loop number and a time within that
 * loop, which RenderLoop mirrors and eases before the subclass shows it through Render. Moves
 * forward can run callbacks, moves back are silent. A callback or a setter may kill the tween at
 * any moment, so Goto tests _active again before it goes on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A frame that passes more loops than this (a tiny endless tween after a long stall) skips the rest at once.
constexpr int MaxLoopsPerStep = 10000;

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // EasedTime prefers a curve whenever one is set, so an old curve would hide the new ease.
    _easeCurve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Fixed after the start: Goto subtracts the delay from the position on each move, so a change
    // midway would make the value jump.
    if (!IsLocked()) _delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (IsLocked()) return *this;
    // Any negative count means endless and 0 becomes 1, so for a finite tween _loops - 1 is a
    // valid last loop.
    _loops = loops < 0 ? Endless : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    _ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    _target = RefBase(&target);
    _targetId = target.GetInstanceID();
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    _onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    _onKill = std::move(callback);
    return *this;
}

float Tween::Duration(bool includeLoops) const {
    float loop = LoopDuration();
    if (!includeLoops) return loop;
    if (_loops == Endless) return std::numeric_limits<float>::infinity();
    return loop * static_cast<float>(_loops);
}

float Tween::Span() const {
    // An endless tween counts as one loop here. With delay 1, duration 2 and 3 loops the span is
    // 7.
    return _delay + LoopDuration() * static_cast<float>(_loops == Endless ? 1 : _loops);
}

float Tween::Elapsed() const {
    return std::max(0.0f, _position - _delay);
}

float Tween::EasedTime(float timeInLoop) const {
    float duration = LoopDuration();
    if (duration <= 0.0f) return 0.0f;
    // Only the input is clamped; an overshooting ease may return less than 0 or more than the
    // duration.
    float fraction = std::clamp(timeInLoop / duration, 0.0f, 1.0f);
    float eased = _easeCurve ? _easeCurve->Evaluate(fraction) : EvaluateEase(_ease, fraction);
    return eased * duration;
}

void Tween::RunCallback(const Callback& callback, bool silent) const {
    if (!silent && callback) callback();
}

void Tween::RenderLoop(int loop, float timeInLoop, bool silent) {
    float duration = LoopDuration();
    // Odd loops run mirrored: with duration 2, time 0.5 of loop 1 shows 1.5. Mirroring before
    // easing makes the way back retrace the same values.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) timeInLoop = duration - timeInLoop;
    Render(EasedTime(timeInLoop), silent);
}

void Tween::Play() {
    _playing = true;
}

void Tween::Pause() {
    _playing = false;
}

void Tween::Advance(float deltaTime) {
    if (!IsPlaying() || _nested) return;
    Goto(_position + deltaTime, false);
    if (_active && _complete && _autoKill) Kill(false);
}

void Tween::Goto(float position, bool silent) {
    if (!_active) return;
    float duration = LoopDuration();
    if (position < _position) {
        _position = std::max(0.0f, position);
        _complete = false;
        // Before the start no start value has been captured, so there is nothing to render.
        if (!_started) return;
        float t = _position - _delay;
        int loop = 0;
        float timeInLoop = 0.0f;
        if (t > 0.0f && duration > 0.0f) {
            loop = static_cast<int>(std::floor(t / duration));
            if (_loops != Endless) loop = std::min(loop, _loops - 1);
            timeInLoop = std::min(t - static_cast<float>(loop) * duration, duration);
        }
        _loop = loop;
        _completedLoops = loop;
        RenderLoop(loop, timeInLoop, true);
        return;
    }
    if (_complete) {
        // The position still moves on after completion, so that a later move back is measured from
        // the right place.
        _position = position;
        return;
    }
    _position = position;
    if (_position < _delay) return;
    if (!_started) {
        // Stays set through Restart, so a replay keeps the start values first captured and does
        // not run OnStart again.
        _started = true;
        Startup();
        RunCallback(_onStart, silent);
        if (!_active) return;
    }
    float t = _position - _delay;
    bool finite = _loops != Endless;
    if (duration <= 0.0f) {
        // With no duration all loops finish in this one step, and OnStepComplete runs once, not
        // once per loop.
        _loop = finite ? _loops - 1 : 0;
        RenderLoop(_loop, 0.0f, silent);
        if (!_active) return;
        _completedLoops = finite ? _loops : 1;
        _complete = true;
        RunCallback(_onUpdate, silent);
        if (!_active) return;
        RunCallback(_onStepComplete, silent);
        if (!_active) return;
        RunCallback(_onComplete, silent);
        return;
    }
    int targetLoop = static_cast<int>(std::floor(t / duration));
    // With duration 2 and 3 loops, t = 5 gives loop 2 at time 1. At t = 6 the division gives loop
    // 3, which does not exist, so the tween is held at time 2 of loop 2.
    bool reachesEnd = finite && targetLoop >= _loops;
    float timeInLoop = reachesEnd ? duration : t - static_cast<float>(targetLoop) * duration;
    if (reachesEnd) targetLoop = _loops - 1;
    for (int passed = 0; _loop < targetLoop; ++passed) {
        if (passed >= MaxLoopsPerStep) {
            _loop = targetLoop;
            _completedLoops = targetLoop;
            break;
        }
        // Each loop passed is shown at its very end, so a long frame cannot skip the end value.
        RenderLoop(_loop, duration, silent);
        if (!_active) return;
        ++_loop;
        _completedLoops = _loop;
        RunCallback(_onStepComplete, silent);
        if (!_active) return;
        // A restarting loop jumps back to the beginning before it plays on; a yoyo loop already
        // starts where the last one ended.
        if (_loopType == LoopType::Restart) RenderLoop(_loop, 0.0f, true);
        if (!_active) return;
    }
    RenderLoop(_loop, timeInLoop, silent);
    if (!_active) return;
    if (reachesEnd) {
        _completedLoops = _loops;
        _complete = true;
    }
    RunCallback(_onUpdate, silent);
    if (!_active || !reachesEnd) return;
    RunCallback(_onStepComplete, silent);
    if (!_active) return;
    RunCallback(_onComplete, silent);
}

void Tween::Restart() {
    if (!_active || _nested) return;
    // Rewinds the shown value too, through the silent backward path of Goto. The delay is then
    // waited for again.
    if (_position > 0.0f) Goto(0.0f, true);
    _loop = 0;
    _completedLoops = 0;
    _complete = false;
    _playing = true;
}

void Tween::Complete() {
    if (!_active || _complete || _nested) return;
    if (_loops == Endless) {
        if (!_started) {
            _started = true;
            Startup();
            RunCallback(_onStart, false);
            if (!_active) return;
        }
        RenderLoop(_loop, LoopDuration(), false);
        _complete = true;
        // Puts the position at the end of the current loop at least: with delay 1, duration 2 and
        // _loop 3 that is 9.
        _position = std::max(_position, _delay + LoopDuration() * static_cast<float>(_loop + 1));
        RunCallback(_onComplete, false);
    } else {
        Goto(std::max(_position, Span()), false);
    }
    if (_active && _complete && _autoKill) Kill(false);
}

void Tween::Kill(bool complete) {
    if (!_active) return;
    if (complete && !_complete && !_nested) {
        bool autoKill = _autoKill;
        _autoKill = false;  // Complete must not kill first: OnKill runs once, below
        Complete();
        _autoKill = autoKill;
        if (!_active) return;
    }
    // Cleared before Killed and OnKill run, so a Kill called from inside them returns at once.
    _active = false;
    _playing = false;
    Killed();
    RunCallback(_onKill, false);
}

}  // namespace engine

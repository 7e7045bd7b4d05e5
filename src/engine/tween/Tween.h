#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

// How a tween with several loops starts each further loop: from the beginning, or back from the end.
enum class LoopType { Restart, Yoyo };

// Base of value tweens and sequences: timing (delay, duration, loops, easing), playback control and
// callbacks. Tweens are owned by their TweenManager (or by the sequence they were added to); callers keep the
// reference returned at creation only for chaining, or a std::shared_ptr (Handle()) to control the tween
// later: a killed tween stays a valid object that reports !IsActive() and ignores further commands.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // A custom easing: the curve maps the fraction 0..1 of the duration to the fraction of the change.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    // loops: how many times to play (1 once, Endless forever); a yoyo loop plays back the way it came.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Run on unscaled time (menus while the game is paused).
    Tween& SetIgnoreTimeScale(bool ignore);
    // Whether the tween is killed once complete (the default); a kept tween can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The object the tween animates: the tween dies with it (killed, OnKill runs, nothing else), and
    // TweenManager::KillByTarget finds it. Helpers that tween a component set it themselves.
    Tween& SetTarget(const Object& target);

    // Callbacks run on the main thread during the tween update: OnStart once when the delay is over, OnUpdate
    // after every advance, OnStepComplete at the end of each loop, OnComplete when all loops are done, OnKill
    // when the tween is killed for any reason.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    void Play();
    void Pause();
    // Back to the start (values included) and playing again.
    void Restart();
    // Jumps to the end of the last loop (an endless tween to the end of its current loop) and completes.
    void Complete();
    // Stops the tween for good; with complete it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _nested; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    bool HasTarget(const Object& target) const {
        return _target.WasAssigned() && _targetId == target.GetInstanceID();
    }
    // A target was set and has been destroyed since.
    bool LostTarget() const { return _target.WasAssigned() && !_target.GetObject(); }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    int CompletedLoops() const { return _completedLoops; }
    // One loop's duration, or all loops' (infinite for an endless tween), without the delay.
    float Duration(bool includeLoops = true) const;
    // Time played since the delay ended, over all loops.
    float Elapsed() const;

    std::shared_ptr<Tween> Handle() { return shared_from_this(); }

    // Advances a root tween by its share of the frame; the manager calls this.
    void Advance(float deltaTime);

protected:
    Tween() = default;

    // Duration of one loop.
    virtual float LoopDuration() const = 0;
    // Called once when the delay first ends: capture start values.
    virtual void Startup() {}
    // Shows the tween at an eased time within one loop (0..LoopDuration()). silent: rewinding, no callbacks.
    virtual void Render(float time, bool silent) = 0;
    // Runs once when the tween is killed, before OnKill.
    virtual void Killed() {}
    // Whether the tween may still change its set-up (not started, not nested in a running sequence).
    bool IsLocked() const { return _started; }

private:
    friend class Sequence;
    // Moves to a point on the whole timeline (delay included), forwards with callbacks or backwards silently.
    void Goto(float position, bool silent);
    void RenderLoop(int loop, float timeInLoop, bool silent);
    void RunCallback(const Callback& callback, bool silent) const;
    // Delay plus all loops: the span a tween takes inside a sequence (finite there).
    float Span() const;
    float EasedTime(float timeInLoop) const;

    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    std::optional<AnimationCurve> _easeCurve;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    RefBase _target;
    uint64_t _targetId = 0;

    Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;

    float _position = 0.0f;  // on the whole timeline, delay included
    int _loop = 0;
    int _completedLoops = 0;
    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _nested = false;

protected:
    // Sequences ease linearly unless told otherwise.
    void SetDefaultEase(Ease ease) { _ease = ease; }
};

}  // namespace engine

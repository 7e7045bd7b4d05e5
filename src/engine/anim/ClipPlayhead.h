#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The time of one clip being played, and the events a step of time passes. Every event fires exactly once
// when a step passes its time: also when one step passes several events, the clip's end, or (looping) several
// whole loops. An event at 0 fires when the clip starts. The sink returns false to end the step at once (its
// owner was switched off or destroyed by the event); a sink that restarts or clears the playhead (an event
// that plays another clip) ends the step too.
class ClipPlayhead {
public:
    using EventSink = std::function<bool(const AnimationEvent&)>;

    void Start(std::shared_ptr<const AnimationClip> clip, bool loop, float time = 0.0f);
    void Clear();
    // Moves forward by delta seconds of clip time (negative moves nothing), reporting events in order.
    // Returns false when the step was ended early by the sink; the caller must then not rely on its own
    // state.
    bool Advance(float delta, const EventSink& sink) { return AdvanceTo(_time + delta, sink); }
    // The same up to an exact time (earlier times move nothing).
    bool AdvanceTo(float time, const EventSink& sink);
    // Jumps to a time without events.
    void SetTime(float time);

    const std::shared_ptr<const AnimationClip>& Clip() const { return _clip; }
    bool HasClip() const { return static_cast<bool>(_clip); }
    bool Loops() const { return _loop; }
    // Time since the start, not wrapped.
    float Time() const { return _time; }
    float Length() const { return _clip ? _clip->Length() : 0.0f; }
    // Time / length: the loop count plus the fraction of the current loop; past 1 once a single play ended.
    float NormalizedTime() const;
    // The clip time to show: wrapped when looping, else held at the end.
    float SampleTime() const;
    // A single play has reached its end.
    bool Ended() const { return _started && !LoopsEffectively() && _time >= Length(); }
    // Events at the start time have not fired yet.
    bool IsFresh() const { return _fresh; }
    // Changes on every Start and Clear: callers holding a step can tell that it was replaced.
    uint64_t Generation() const { return _generation; }

private:
    bool LoopsEffectively() const { return _loop && Length() > 0.0f; }

    std::shared_ptr<const AnimationClip> _clip;
    bool _loop = false;
    float _time = 0.0f;
    bool _fresh = false;  // events at the start time still due
    bool _started = false;
    uint64_t _generation = 0;
};

}  // namespace engine

#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Loops reported in one step at most; a tiny looping clip after a long stall skips the rest.
constexpr int64_t MaxLoopsPerStep = 10000;

}  // namespace

void ClipPlayhead::Start(std::shared_ptr<const AnimationClip> clip, bool loop, float time) {
    _clip = std::move(clip);
    _loop = loop;
    _time = std::max(0.0f, time);
    _fresh = true;
    _started = true;
    ++_generation;
}

void ClipPlayhead::Clear() {
    _clip.reset();
    _time = 0.0f;
    _fresh = false;
    _started = false;
    ++_generation;
}

void ClipPlayhead::SetTime(float time) {
    _time = std::max(0.0f, time);
    _fresh = false;
}

float ClipPlayhead::NormalizedTime() const {
    float length = Length();
    if (length <= 0.0f) return _started && !_fresh ? 1.0f : 0.0f;
    return _time / length;
}

float ClipPlayhead::SampleTime() const {
    float length = Length();
    if (length <= 0.0f) return 0.0f;
    if (!LoopsEffectively()) return std::min(_time, length);
    float wrapped = std::fmod(_time, length);
    // The exact end of a loop shows the last frame until time moves on.
    return wrapped == 0.0f && _time > 0.0f ? length : wrapped;
}

bool ClipPlayhead::AdvanceTo(float time, const EventSink& sink) {
    if (!_clip) {
        // An empty state still keeps time, so it is over as soon as it has played.
        if (_started) {
            _time = std::max(_time, time);
            _fresh = false;
        }
        return true;
    }
    std::shared_ptr<const AnimationClip> clip = _clip;  // the sink may replace ours
    uint64_t generation = _generation;
    float from = _time;
    float to = std::max(from, time);
    bool includeFrom = _fresh;
    _time = to;
    _fresh = false;
    auto fire = [&](const AnimationEvent& e) {
        // Nothing of this playhead is read once the sink says stop: its owner may be gone.
        if (sink && !sink(e)) return false;
        return generation == _generation;
    };
    float length = clip->Length();
    if (!LoopsEffectively()) {
        if (from > length) return true;
        return clip->ForEachEventIn(from, std::min(to, length), includeFrom, fire);
    }
    auto firstLoop = static_cast<int64_t>(std::floor(from / length));
    auto lastLoop = static_cast<int64_t>(std::floor(to / length));
    if (lastLoop - firstLoop > MaxLoopsPerStep) firstLoop = lastLoop - MaxLoopsPerStep;
    for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        float loopStart = static_cast<float>(loop) * length;
        float windowFrom = std::max(from - loopStart, 0.0f);
        float windowTo = std::min(to - loopStart, length);
        // Every loop after the first begins at 0 inclusive: its start events are due.
        bool inclusive = loop == firstLoop ? includeFrom : true;
        if (windowFrom > windowTo) continue;
        if (!clip->ForEachEventIn(windowFrom, windowTo, inclusive, fire)) return false;
    }
    return true;
}

}  // namespace engine

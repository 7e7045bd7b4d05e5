/*
 * Keeps a curve's keys in time order and reads values from them. The constructors and factories
 * add keys through AddKey, which upholds the order and the one-key-per-time rule that the binary
 * searches need. Evaluate answers for curves of no or one key itself, has WrapTime bring the time
 * into the key range, then blends the two keys around it with Interpolate.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // With this slope as both inner tangents the cubic becomes a straight line: from (0, 1) to (2,
    // 5) the slope is 2 and the value at 1 is 3.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe{timeStart, valueStart, 0.0f, slope},
                          Keyframe{timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    return AnimationCurve{Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe{timeStart, value}, Keyframe{timeEnd, value}};
}

AnimationCurve AnimationCurve::Steps(std::initializer_list<Keyframe> keys) {
    AnimationCurve curve;
    for (Keyframe key : keys) {
        key.inTangent = StepTangent;
        key.outTangent = StepTangent;
        curve.AddKey(key);
    }
    return curve;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) return -1;
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length()) return -1;
    Keyframe old = _keys[static_cast<size_t>(index)];
    // The key leaves before its replacement goes in, so keeping the same time is no clash with
    // itself.
    _keys.erase(_keys.begin() + index);
    int placed = AddKey(key);
    if (placed < 0) AddKey(old);
    return placed;
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) return false;
    _keys.erase(_keys.begin() + index);
    return true;
}

float AnimationCurve::WrapTime(float time) const {
    float start = _keys.front().time;
    float end = _keys.back().time;
    float span = end - start;
    CurveWrapMode mode = time < start ? _preWrap : (time > end ? _postWrap : CurveWrapMode::Clamp);
    if (span <= 0.0f || mode == CurveWrapMode::Clamp) return std::clamp(time, start, end);
    float offset = time - start;
    // With keys from 0 to 2, time 5 becomes 1 and -0.5 becomes 1.5; floor keeps negative offsets
    // in range too.
    if (mode == CurveWrapMode::Loop) return start + (offset - std::floor(offset / span) * span);
    // A period runs there and back, 4 for a span of 2: time 3 reads the curve at 1, and -0.5
    // becomes 3.5, which reads it at 0.5.
    float period = std::fmod(offset, 2.0f * span);
    if (period < 0.0f) period += 2.0f * span;
    return start + (period <= span ? period : 2.0f * span - period);
}

float AnimationCurve::Interpolate(const Keyframe& a, const Keyframe& b, float time) {
    float dt = b.time - a.time;
    // Steps must be caught before the polynomial, where zero times an infinite tangent would give
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    time = WrapTime(time);
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key strictly after time, so at a key's own time a step already shows that
    // key's value.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.begin()) return _keys.front().value;
    return Interpolate(*(next - 1), *next, time);
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value per second) on each side of the key; an infinite tangent
// holds the key's value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float inSlope = 0.0f, float outSlope = 0.0f)
        : time(t), value(v), inTangent(inSlope), outTangent(outSlope) {}
    bool operator==(const Keyframe&) const = default;
};

// How a curve continues before its first and after its last key.
enum class CurveWrapMode { Clamp, Loop, PingPong };

// A float curve over time, cubic Hermite between keys. Keys are kept sorted by time, at most one per time.
class AnimationCurve {
public:
    static constexpr float StepTangent = std::numeric_limits<float>::infinity();

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S-curve with flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at value.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A curve that jumps to each key's value at its time and holds it (object activity, switches).
    static AnimationCurve Steps(std::initializer_list<Keyframe> keys);

    // The value at time; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Adds a key; returns its index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    // Replaces key index with key (which may move in the order); returns its new index, -1 for a bad index or
    // when another key already sits at the new time.
    int MoveKey(int index, Keyframe key);
    // Removes key index; false for a bad index.
    bool RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    const Keyframe& operator[](int index) const { return _keys.at(static_cast<std::size_t>(index)); }
    // Time of the last key (0 without keys): the span a clip needs to play the curve.
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

    CurveWrapMode PreWrapMode() const { return _preWrap; }
    void SetPreWrapMode(CurveWrapMode mode) { _preWrap = mode; }
    CurveWrapMode PostWrapMode() const { return _postWrap; }
    void SetPostWrapMode(CurveWrapMode mode) { _postWrap = mode; }

    bool operator==(const AnimationCurve&) const = default;

private:
    float WrapTime(float time) const;
    static float Interpolate(const Keyframe& a, const Keyframe& b, float time);

    std::vector<Keyframe> _keys;
    CurveWrapMode _preWrap = CurveWrapMode::Clamp;
    CurveWrapMode _postWrap = CurveWrapMode::Clamp;
};

}  // namespace engine

#pragma once

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Unclamped blends: eases that overshoot (Back, Elastic) carry the value past its end.
inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color TweenLerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A tween of one value reached through a getter and a setter. The start value is read when the delay ends, so
// a tween queued behind another starts from wherever the first one left the value.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // The value at a fraction of the change (0 start, 1 end; beyond for overshooting eases).
    using Interpolator = std::function<T(const T& start, const T& end, float fraction)>;
    // Adjusts start and end once the start value is known (e.g. the short way round for angles).
    using Prepare = std::function<void(T& start, T& end)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end), _duration(duration) {}

    // The end is taken as an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        if (!IsLocked()) _relative = relative;
        return *this;
    }
    Tweener& SetInterpolator(Interpolator interpolator) {
        _interpolator = std::move(interpolator);
        return *this;
    }
    Tweener& SetPrepare(Prepare prepare) {
        _prepare = std::move(prepare);
        return *this;
    }

    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    float LoopDuration() const override { return _duration > 0.0f ? _duration : 0.0f; }
    void Startup() override {
        _start = _getter();
        _end = _relative ? _start + _endSetting : _endSetting;
        if (_prepare) _prepare(_start, _end);
    }
    void Render(float time, bool /*silent*/) override {
        float fraction = _duration > 0.0f ? time / _duration : 1.0f;
        _setter(_interpolator ? _interpolator(_start, _end, fraction) : TweenLerp(_start, _end, fraction));
    }

private:
    Getter _getter;
    Setter _setter;
    T _endSetting;
    T _start{};
    T _end{};
    float _duration;
    bool _relative = false;
    Interpolator _interpolator;
    Prepare _prepare;
};

}  // namespace engine

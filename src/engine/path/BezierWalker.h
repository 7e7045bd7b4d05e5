#pragma once

#include <functional>

#include "engine/path/BezierSpline.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// What a walker does at the end of its spline: stop there, start over, or come back.
enum class TravelMode { Once, Loop, PingPong };
// Whether the walker turns its object (about z, +x ahead) to face the way it goes.
enum class LookAtMode { None, Forward };

// Base of the components that move their object along a BezierSpline each frame (in Update, on game time) and
// report their progress as a normalised t from 0 to 1. Travelling once, the progress ends at exactly 1 and
// the path-completed callback runs once; looping it runs at every pass of the end, ping-ponging at either
// end.
class BezierWalker : public Component {
public:
    BezierSpline* Spline() const { return _spline.Get(); }
    void SetSpline(BezierSpline* spline) { _spline = Ref<BezierSpline>(spline); }
    float NormalizedT() const { return static_cast<float>(_progress); }
    void SetNormalizedT(float t);
    bool MovingForward() const { return _forward; }
    TravelMode GetTravelMode() const { return _travelMode; }
    void SetTravelMode(TravelMode mode) { _travelMode = mode; }
    LookAtMode GetLookAt() const { return _lookAt; }
    void SetLookAt(LookAtMode mode) { _lookAt = mode; }
    // Runs on the main thread from Update when the end is reached; it may disable or destroy the walker.
    void SetOnPathCompleted(std::function<void()> callback) { _onPathCompleted = std::move(callback); }

    void Update() override;

protected:
    BezierWalker() = default;
    BezierWalker(const BezierWalker&) = default;

    // The progress after deltaTime from progress (forward or back), not yet wrapped or clamped.
    virtual double Step(const BezierSpline& spline, double progress, float deltaTime, bool forward) const = 0;

private:
    // Progress this close to an end counts as there: time summed frame by frame lands within a rounding of
    // it.
    static constexpr double EndSnap = 1e-6;

    Ref<BezierSpline> _spline;
    double _progress = 0.0;
    bool _forward = true;
    bool _completed = false;
    TravelMode _travelMode = TravelMode::Once;
    LookAtMode _lookAt = LookAtMode::None;
    std::function<void()> _onPathCompleted;
};

}  // namespace engine

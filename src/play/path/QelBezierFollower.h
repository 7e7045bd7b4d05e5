#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/path/PathCreator.h"
#include "engine/path/Spline.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "play/path/QelSplineTransmitter.h"

namespace Qel {

// Moves its object along a route in a given time, in steps of a fixed period. The route, handed over as a
// spline, becomes the Bezier path of the path component on the same object (through the transmitter); each
// step places the object at the share of the path's length that the speed curve has covered by then, and
// the last step lands it on the path's end and calls the flight's call-back. Objects to scale follow the
// scale curve during a flight; objects to rotate face along the path.
//
// The path's points are relative to the object and move with it, so a step and the finish set the object's
// local position to the path's stored point (for an object without rotation or scale of its own).
class QelBezierFollower : public engine::Component {
public:
    using Callback = std::function<void()>;

    QelBezierFollower();
    // A copy takes the editor-set fields; it is not flying.
    QelBezierFollower(const QelBezierFollower& other);

    // Finds the path component and transmitter, and remembers the scales and the rotation to give back.
    void OnEnable() override;
    // Ends the flight's steps and gives back the scales of the objects to scale and the rotation.
    void OnDisable() override;

    // Starts a flight along the spline lasting `time` seconds; a null spline, or one of fewer than two
    // points, does nothing. A flight of no time arrives at its first step. A flight started while another
    // runs replaces it (the old one neither finishes nor calls back). Without a path component or
    // transmitter it logs an error and does nothing.
    void LaunchTimeSingle(const engine::Spline* spline, float time, Callback callBackAction = {},
                          bool visualizePath = false);
    void LaunchTimeSingle(const engine::Spline& spline, float time, Callback callBackAction = {},
                          bool visualizePath = false) {
        LaunchTimeSingle(&spline, time, std::move(callBackAction), visualizePath);
    }
    // Ends the flight where the object is, without the call-back.
    void Stop();

    // A new spline of the route drawn on the object (its own path). Throws without a transmitter.
    engine::Spline GetCurrentSpline();
    static engine::Vector3 GetScaleValueFromCurve(float t, const engine::AnimationCurve& curve);
    // Each object's local scale := its remembered scale times the multiplier, axis by axis.
    void ChangeScalMultiplier(const std::vector<engine::Ref<engine::GameObject>>& objects,
                              engine::Vector3 multiplier) const;
    static void ChangeScale(const std::vector<engine::Ref<engine::GameObject>>& objects,
                            const std::vector<engine::Vector3>& scales);
    // A diagnostic: shows the last route beside the object and logs its points.
    void VisualizePath();
    static float GetValuesSummUntillIteration(std::span<const float> values, int iteration);
    void DefineAdditionalOperationFlags();

    // True from a launch until Stop; arriving leaves it true.
    bool IsMoving() const { return _isMoving; }
    // The spline of the last launch.
    const std::optional<engine::Spline>& CurrentSpline() const { return _currentSpline; }

    // Editor-set fields.
    engine::PathCreator* GetPathCreator() const { return _pathCreator.Get(); }
    void SetPathCreator(engine::PathCreator* pathCreator) { _pathCreator = pathCreator; }
    QelSplineTransmitter* GetTransmitter() const { return _transmitter.Get(); }
    void SetTransmitter(QelSplineTransmitter* transmitter) { _transmitter = transmitter; }
    float UpdateFrequency() const { return _updateFrequency; }
    void SetUpdateFrequency(float seconds) { _updateFrequency = seconds; }
    const engine::AnimationCurve& SpeedCurve() const { return _speedCurve; }
    // Curves are limited to times 0..1 and values 0..9999, as the editor keeps them.
    void SetSpeedCurve(engine::AnimationCurve curve);
    const engine::AnimationCurve& ScaleCurve() const { return _scaleCurve; }
    void SetScaleCurve(engine::AnimationCurve curve);
    float SamplingStep() const { return _dt; }
    void SetSamplingStep(float dt) { _dt = dt; }
    void SetObjectsToRotate(std::vector<engine::Ref<engine::GameObject>> objects) {
        _objectsToRotate = std::move(objects);
    }
    void SetObjectsToScale(std::vector<engine::Ref<engine::GameObject>> objects) {
        _objectsToScale = std::move(objects);
    }
    float FlightTime() const { return _time; }

private:
    engine::Routine Steps(Callback callBack);
    void Step();
    void Finish(const Callback& callBack);
    void FindComponents(bool report);
    void RememberScalesOfObjectsToScale();

    // Editor-set.
    engine::Ref<engine::PathCreator> _pathCreator;
    engine::Ref<QelSplineTransmitter> _transmitter;
    float _time = 0.0001f;
    float _updateFrequency = 0.03f;
    engine::AnimationCurve _speedCurve;
    engine::AnimationCurve _scaleCurve;
    float _dt = 0.002f;
    std::vector<engine::Ref<engine::GameObject>> _objectsToRotate;
    std::vector<engine::Ref<engine::GameObject>> _objectsToScale;

    // Run-time.
    bool _useObjectRotation = false;
    bool _useObjectScale = false;
    float _timePassedNormalized = 0.0f;
    float _dTimeNormalized = 0.0f;
    std::vector<float> _speedAreaArray;
    float _speedCurveTotalArea = 0.0f;
    engine::Vector3 _startPositionV3;
    engine::Vector3 _initScale = engine::Vector3::One();
    std::vector<engine::Vector3> _objectToScaleInitScaleValues;
    engine::Quaternion _initRotation;
    engine::RoutineHandle _stepRoutine;
    bool _isMoving = false;
    std::optional<engine::Spline> _currentSpline;
};

}  // namespace Qel

/*
 * Flies an object along a spline in a given time, with curves shaping its speed and the scale of
 * chosen objects. A launch turns the spline into a path, samples the speed curve and starts a step
 * routine, replacing any running one. Each step turns elapsed time into progress along the path,
 * then moves, scales and rotates from that progress. The last step gives way to Finish, which
 * places the object on the path's end and runs the call-back. Scales recorded on enable or at
 * launch are the base for scaling and are put back on disable.
 */
#include "play/path/QelBezierFollower.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/log/Log.h"
#include "core/tools/CurveTools.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "play/path/SplineRouteLine.h"
#include "play/path/VectorText.h"

namespace Qel {

namespace {

// The curve view that CurveTools edits keys through.
struct EditableCurve {
    // A reference, so that SetKeys changes the curve that the caller holds.
    engine::AnimationCurve& curve;

    std::vector<engine::Keyframe> Keys() const { return curve.Keys(); }
    // A curve built from keys alone would lose its wrap modes, so they are carried over before the
    // old curve is replaced.
    void SetKeys(std::vector<engine::Keyframe> keys) {
        engine::AnimationCurve limited(std::move(keys));
        limited.SetPreWrapMode(curve.PreWrapMode());
        limited.SetPostWrapMode(curve.PostWrapMode());
        curve = std::move(limited);
    }
};

engine::AnimationCurve Limited(engine::AnimationCurve curve) {
    EditableCurve editable{curve};
    CurveTools::LimitAnimCurveKeyframeMinMaxThings(editable, 0.0f, 1.0f, 0.0f, 9999.0f);
    return curve;
}

void LogPoints(const engine::Spline& spline) {
    for (int i = 0; i < spline.GetPointCount(); ++i)
        Log::LogOut("\t [ " + std::to_string(i) + " ] " + VectorText(spline.GetPosition(i)));
}

}  // namespace

// A level speed curve passes equal shares of its area in equal times, so a new follower flies
// evenly; a scale curve of 1 leaves sizes unchanged.
QelBezierFollower::QelBezierFollower()
    : _speedCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f)),
      _scaleCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

// Copies the settings but not the flight: the step routine, the current spline and the recorded
// scales and rotation belong to the original object, and the copy records its own when it is
// enabled or launched.
QelBezierFollower::QelBezierFollower(const QelBezierFollower& other)
    : Component(other),
      _pathCreator(other._pathCreator),
      _transmitter(other._transmitter),
      _time(other._time),
      _updateFrequency(other._updateFrequency),
      _speedCurve(other._speedCurve),
      _scaleCurve(other._scaleCurve),
      _dt(other._dt),
      _objectsToRotate(other._objectsToRotate),
      _objectsToScale(other._objectsToScale) {}

// The speed curve is sampled at launch, so a curve set during a flight first affects the next one.
void QelBezierFollower::SetSpeedCurve(engine::AnimationCurve curve) {
    _speedCurve = Limited(std::move(curve));
}

// Steps evaluate this curve directly, so a change made during a flight shows at the next step.
void QelBezierFollower::SetScaleCurve(engine::AnimationCurve curve) {
    _scaleCurve = Limited(std::move(curve));
}

// References that are already set are kept; only empty ones are looked up on the follower's own
// object. The report is for enabling, since a launch names the missing part in its own error.
void QelBezierFollower::FindComponents(bool report) {
    if (_pathCreator.Get() == nullptr) _pathCreator = GetComponent<engine::PathCreator>();
    if (_transmitter.Get() == nullptr) _transmitter = GetComponent<QelSplineTransmitter>();
    if (!report) return;
    if (_pathCreator.Get() == nullptr) engine::Debug::LogError("\t PathCreator component missing ");
    if (_transmitter.Get() == nullptr) engine::Debug::LogError("\t QelSplineTransmitter component missing ");
}

// An empty reference still gets an entry, a scale of one, so that both lists keep matching
// indices.
void QelBezierFollower::RememberScalesOfObjectsToScale() {
    _objectToScaleInitScaleValues.clear();
    for (const auto& object : _objectsToScale) {
        engine::GameObject* o = object.Get();
        _objectToScaleInitScaleValues.push_back(o ? o->GetTransform().LocalScale() : engine::Vector3::One());
    }
}

void QelBezierFollower::OnEnable() {
    FindComponents(true);
    _initScale = GetTransform().LocalScale();
    if (!_objectsToScale.empty()) RememberScalesOfObjectsToScale();
    _initRotation = GetTransform().LocalRotation();
}

// A flight cut short here never reaches Finish, so the listed objects would otherwise keep the
// scale of its last step.
void QelBezierFollower::OnDisable() {
    StopAllCoroutines();
    _stepRoutine = {};
    ChangeScale(_objectsToScale, _objectToScaleInitScaleValues);
    GetTransform().SetRotation(_initRotation);
}

void QelBezierFollower::DefineAdditionalOperationFlags() {
    _useObjectRotation = !_objectsToRotate.empty();
    _useObjectScale = !_objectsToScale.empty();
}

void QelBezierFollower::LaunchTimeSingle(const engine::Spline* spline, float time, Callback callBackAction,
                                         bool visualizePath) {
    if (spline == nullptr) return;
    FindComponents(false);
    engine::PathCreator* creator = _pathCreator.Get();
    QelSplineTransmitter* transmitter = _transmitter.Get();
    if (creator == nullptr || transmitter == nullptr) {
        engine::Debug::LogError("\"" + GetGameObject().Name() + "\" cannot fly: " +
                                (creator == nullptr ? "PathCreator" : "QelSplineTransmitter") +
                                " component missing");
        return;
    }
    // Every check that can refuse a launch comes before the flight's own state is written and
    // before the running routine is stopped. A refused launch never runs its call-back.
    if (!transmitter->BuildPathFromSpline(*spline)) return;
    _currentSpline = *spline;
    creator->RebuildPath();

    _time = time;
    _startPositionV3 = GetTransform().Position();
    _timePassedNormalized = 0.0f;
    // The share of the flight covered by one step: a period of 0.02 s in a flight of 2 s gives
    // 0.01, or about a hundred steps. A time of zero makes this infinite or not a number, which
    // the next check replaces.
    _dTimeNormalized = _updateFrequency / time;
    // A flight without duration (or a step without period) would never add up to 1: it arrives at once.
    if (!(time > 0.0f) || !(_dTimeNormalized > 0.0f)) _dTimeNormalized = 1.0f;
    _speedAreaArray = CurveTools::GetDiscretizedCurve(_speedCurveTotalArea, _dt, _speedCurve);

    // A new flight replaces the running one: two step routines would move the object by turns.
    StopCoroutine(_stepRoutine);
    _stepRoutine = {};
    _isMoving = true;
    DefineAdditionalOperationFlags();
    if (_useObjectScale) {
        // The counts differ when the list was changed after the scales were recorded; recording
        // again gives each object a base scale.
        if (_objectToScaleInitScaleValues.size() != _objectsToScale.size()) RememberScalesOfObjectsToScale();
        // Applied before the first wait, so the objects do not show their old size for one period.
        ChangeScalMultiplier(_objectsToScale, GetScaleValueFromCurve(0.0f, _scaleCurve));
    }
    _stepRoutine = StartCoroutine(Steps(std::move(callBackAction)));
    if (visualizePath) VisualizePath();
}

// Leaves the object and the scales where the last step put them, and the call-back is not run.
void QelBezierFollower::Stop() {
    if (!_isMoving) return;
    _isMoving = false;
    StopCoroutine(_stepRoutine);
    _stepRoutine = {};
}

// The wait comes first, so nothing moves until one period has passed. With a share of 0.25 there
// are steps at 0.25, 0.5 and 0.75; the fourth wait reaches 1 and leads to Finish instead of a
// step.
engine::Routine QelBezierFollower::Steps(Callback callBack) {
    while (true) {
        co_await engine::WaitForSeconds(_updateFrequency);
        _timePassedNormalized += _dTimeNormalized;
        if (_timePassedNormalized >= 1.0f) break;
        Step();
    }
    Finish(callBack);
}

void QelBezierFollower::Step() {
    // The share of the area under the speed curve passed so far: where the curve is higher the object moves
    // faster. A curve without area gives no profile: the flight runs evenly.
    float progress = _timePassedNormalized;
    // With a curve rising evenly from 0 to 1, half of the time has passed only a quarter of the
    // area, so progress is about 0.25 where even flight would give 0.5.
    if (_speedCurveTotalArea > 0.0f) {
        progress = CurveTools::GetDiscretizedArrayPassedArea(_timePassedNormalized, _speedAreaArray,
                                                             _speedCurveTotalArea) /
                   _speedCurveTotalArea;
    }
    // Scale follows progress along the path, not time, so a given place on the path has the same
    // scale whatever the speed curve.
    if (_useObjectScale) ChangeScalMultiplier(_objectsToScale, GetScaleValueFromCurve(progress, _scaleCurve));

    engine::PathCreator* creator = _pathCreator.Get();
    if (creator == nullptr)
        throw std::logic_error("\"" + GetGameObject().Name() + "\" lost its path mid-flight");
    const engine::VertexPath& path = creator->Path();
    engine::Transform& transform = GetTransform();
    // The local position is the path point less the place where the object stood after the
    // previous step. If it stood at (5, 0) and the path gives (7, 1), it is set to (2, 1).
    transform.SetLocalPosition(path.GetPointAtTime(progress, engine::EndOfPathInstruction::Stop) -
                               _startPositionV3);
    if (_useObjectRotation) {
        // The engine's path rotation already turns an object's x axis onto the heading in the plane, which is
        // what the quarter turn after the look rotation does for 3D paths.
        engine::Quaternion heading =
            path.GetRotationAtDistance(progress * path.Length(), engine::EndOfPathInstruction::Loop);
        for (const auto& object : _objectsToRotate)
            if (engine::GameObject* o = object.Get()) o->GetTransform().SetLocalRotation(heading);
    }
    // Has to come after the move: the next step subtracts this position, and Finish measures drift
    // from it.
    _startPositionV3 = transform.Position();
}

void QelBezierFollower::Finish(const Callback& callBack) {
    // This routine is ending: a flight the call-back launches must not stop it.
    _stepRoutine = {};
    engine::Transform& transform = GetTransform();
    if (engine::PathCreator* creator = _pathCreator.Get()) {
        // The path's end relative to the object, through the object's own rotation and scale only: the
        // end point minus the start position, worked out without adding and taking away the object's
        // position, so an object arrives exactly on the end. Like every step it sets the local position:
        // under a moved parent a world placement would shift the object by the parent's offset.
        const engine::BezierPath& bezier = creator->Bezier();
        // A closed path ends where it began, at point 0; an open one with 7 points ends at index
        // 6.
        const engine::Vector3 end = bezier.GetPoint(bezier.IsClosed() ? 0 : bezier.NumPoints() - 1);
        const engine::Vector2 offset = transform.WorldMatrix().MultiplyVector(end.XY());
        // Zero unless something else moved the object since the last step or the launch; such a
        // move is then carried into the final position.
        const engine::Vector3 drift = transform.Position() - _startPositionV3;
        transform.SetLocalPosition(engine::Vector3{offset.x, offset.y, end.z} + drift);
    }
    transform.SetLocalScale(_initScale);
    // Runs last, so it finds the object in its final place and scale and can launch the next
    // flight at once.
    if (callBack) callBack();
}

// Throws where a launch would only report an error, because there is no route to return; callers
// check for a transmitter first.
engine::Spline QelBezierFollower::GetCurrentSpline() {
    FindComponents(false);
    QelSplineTransmitter* transmitter = _transmitter.Get();
    if (transmitter == nullptr)
        throw std::logic_error("\"" + GetGameObject().Name() +
                               "\" has no QelSplineTransmitter to read its route");
    return transmitter->GetCurrentSpline();
}

engine::Vector3 QelBezierFollower::GetScaleValueFromCurve(float t, const engine::AnimationCurve& curve) {
    const float c = curve.Evaluate(t);
    return {c, c, c};
}

// Multiplies the recorded scales, not the current ones, so steps do not build on each other: a
// base of 2 with a curve value of 0.5 gives 1 at every step.
void QelBezierFollower::ChangeScalMultiplier(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                             engine::Vector3 multiplier) const {
    for (std::size_t i = 0; i < objects.size() && i < _objectToScaleInitScaleValues.size(); ++i) {
        if (engine::GameObject* o = objects[i].Get())
            o->GetTransform().SetLocalScale(
                engine::Vector3::Scale(_objectToScaleInitScaleValues[i], multiplier));
    }
}

// Stops at the shorter list, so before any scales are recorded it changes nothing.
void QelBezierFollower::ChangeScale(const std::vector<engine::Ref<engine::GameObject>>& objects,
                                    const std::vector<engine::Vector3>& scales) {
    for (std::size_t i = 0; i < objects.size() && i < scales.size(); ++i)
        if (engine::GameObject* o = objects[i].Get()) o->GetTransform().SetLocalScale(scales[i]);
}

float QelBezierFollower::GetValuesSummUntillIteration(std::span<const float> values, int iteration) {
    return CurveTools::GetCurveAreaArrayUntill(values, iteration);
}

// Needs a launch to have stored a spline. Each call creates a new object under the follower's
// parent, so the drawn route does not travel with the follower. The points are logged before and
// after the route line takes them, for comparison.
void QelBezierFollower::VisualizePath() {
    if (!_currentSpline) return;
    engine::GameObject& shown =
        engine::CreateGameObject("visualizedPathOf:_" + GetGameObject().Name(), GetTransform().Parent());
    auto& route = shown.AddComponent<SplineRouteLine>();
    route.SetSpline(*_currentSpline);
    Log::LogOut("\t spline points: ");
    LogPoints(*_currentSpline);
    Log::LogOut("\t spline points2: ");
    LogPoints(route.Spline());
    if (auto* line = shown.GetComponent<engine::LineRenderer>()) {
        for (int i = 0; i < line->PositionCount(); ++i)
            Log::LogOut("\t [ " + std::to_string(i) + " ] " + VectorText(line->GetPosition(i)));
    }
}

}  // namespace Qel

/*
 * Flies a rocket along a Rout by advancing the curve parameter _t once at the end of each frame.
 * The loop starts in OnEnable and idles until LaunchRocket sets _inUse. Each step moves, turns and
 * scales the rocket, until a point slightly ahead of it reaches the curve's end. Explode then
 * clears _inUse, which stops the steps, and schedules the object's destruction.
 */
#include "play/coins/RoutBezierFollow.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/path/CubicBezier.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Objects.h"
#include "field/projectiles/RocketExplosionOld.h"

namespace {
constexpr float RadiansToDegrees = 57.29578f;
}

void RoutBezierFollow::Awake() {
    _id = _counter++;
}

void RoutBezierFollow::OnEnable() {
    if (engine::Transform* image = _image.Get()) _initScale = image->LocalScale();
    StartCoroutine(FrameEndSteps());
}

void RoutBezierFollow::LaunchRocket(engine::GameObject* target, Rout* routs, float newSpeed, float accuracy) {
    // GetBezierPoint throws on an incomplete route, so this is checked before any state changes;
    // Step checks again because control points can vanish in flight.
    if (routs == nullptr || !routs->IsComplete()) {
        engine::Debug::LogError("RoutBezierFollow: \"" + GetGameObject().Name() + "\" has no complete route");
        return;
    }
    _target = target;
    _rout = routs;
    _speed = newSpeed;
    _accuracy = accuracy;
    if (engine::ParticleSystem* particles = _particles.Get()) particles->Play();
    _inUse = true;
    GetTransform().SetPosition(routs->GetBezierPoint(_t));
}

engine::Routine RoutBezierFollow::FrameEndSteps() {
    while (true) {
        co_await engine::WaitForEndOfFrame();
        if (_inUse) Step(engine::Time::DeltaTime());
    }
}

void RoutBezierFollow::Step(float deltaTime) {
    Rout* rout = _rout.Get();
    if (rout == nullptr || !rout->IsComplete()) {
        _inUse = false;
        return;
    }
    _t += deltaTime * _speed;
    // Looks two steps ahead. At speed 0.6 and a 0.02 s frame a step is 0.012, so the rocket
    // explodes once _t reaches 0.976.
    const float front = _t + 2.0f * deltaTime * _speed;
    if (front >= 1.0f) {
        Explode();
        return;
    }
    _frontPoint = rout->GetBezierPoint(front);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(rout->GetBezierPoint(_t));
    const engine::Vector3 d = transform.Position() - _frontPoint;
    // The vector d points backwards, from the point ahead to the rocket. Flying along +x gives
    // atan2 = 180 degrees and a rotation of 305.
    transform.SetRotation(engine::Quaternion::AngleZ(125.0f + std::atan2(d.y, d.x) * RadiansToDegrees));
    if (engine::Transform* image = _image.Get()) {
        // Only x is used, as a scale factor: 1 at both ends of the flight and about 1.66 at _t =
        // 0.5.
        const engine::CubicBezier blend{
            {1.0f, 0.0f, 0.0f}, {1.25f, 0.0f, 0.0f}, {2.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        image->SetLocalScale(_initScale * blend.Evaluate(_t).x);
    }
}

void RoutBezierFollow::Explode() {
    if (engine::ParticleSystem* particles = _particles.Get()) particles->Stop();
    if (engine::GameObject* burstTemplate = _explosionPrefab.Get()) {
        // The burst's place depends on the accuracy, not on _t: 0 puts it at 0.945 of the curve, 1
        // at 0.995.
        const engine::Vector3 at = _rout.Get()->GetBezierPoint(0.945f + _accuracy * _accuracy * 0.05f);
        engine::GameObject& burst = engine::Instantiate(*burstTemplate, at);
        burst.SetActive(true);
        if (auto* explosion = burst.GetComponent<RocketExplosionOld>()) explosion->LaunchExplosion(at);
    }
    _readyToExplode = true;
    _inUse = false;
    // Zero scale hides the image while the object lives on until DestroyLater removes it.
    if (engine::Transform* image = _image.Get()) image->SetLocalScale({});
    StartCoroutine(DestroyLater());
}

engine::Routine RoutBezierFollow::DestroyLater() {
    co_await engine::WaitForSeconds(SecondsToDestroy);
    engine::Destroy(GetGameObject());
}

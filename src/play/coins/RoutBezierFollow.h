#pragma once

#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "play/coins/Rout.h"

namespace engine {
class ParticleSystem;
}

// A rocket that flies a route's curve at a speed (route parameter per second), facing along it and growing
// and shrinking on the way; near the end it sets off a circular burst and is destroyed 1.5 s later.
class RoutBezierFollow : public engine::Component {
public:
    static constexpr float SecondsToDestroy = 1.5f;

    RoutBezierFollow() = default;
    RoutBezierFollow(const RoutBezierFollow&) = default;

    // Takes the next number of the shared count.
    void Awake() override;
    // Remembers the image's scale and starts the frame-end steps.
    void OnEnable() override;

    void LaunchRocket(engine::GameObject* target, Rout* routs, float newSpeed, float accuracy);

    int Id() const { return _id; }
    bool InUse() const { return _inUse; }
    bool ReadyToExplode() const { return _readyToExplode; }
    float T() const { return _t; }

    // Editor-set.
    engine::Ref<engine::ParticleSystem> _particles;
    engine::Ref<engine::Transform> _image;
    // A template carrying RocketExplosionOld.
    engine::Ref<engine::GameObject> _explosionPrefab;
    float _speedMin = 0.6f;  // not read
    float _speedMax = 0.9f;  // not read

private:
    engine::Routine FrameEndSteps();
    void Step(float deltaTime);
    void Explode();
    engine::Routine DestroyLater();

    static inline int _counter = 0;

    int _id = 0;
    engine::Ref<Rout> _rout;
    engine::Ref<engine::GameObject> _target;
    float _speed = 0.0f;
    float _accuracy = 0.0f;
    float _t = 0.0f;
    bool _inUse = false;
    bool _readyToExplode = false;
    engine::Vector3 _frontPoint{};
    engine::Vector3 _initScale = engine::Vector3::One();
};

#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "play/path/QelBezierFollower.h"

// The pistol's bullet (a pooled object of kind Bullet): flies straight at its target at `_speed` world units
// per second, hits the target when it arrives and leaves the field through the spawner.
class PowerUpsPistolBullet : public engine::Component {
public:
    PowerUpsPistolBullet() = default;
    PowerUpsPistolBullet(const PowerUpsPistolBullet&) = default;

    // Puts the bullet at `start` and flies it to where the target is now; the flight lasts the 2D distance
    // divided by the speed.
    void Shot(engine::Vector3 start, engine::GameObject& target);
    // The flight's end: a target still on the field and not claimed is hit; the bullet leaves in every case.
    void DestroyTarget();

    engine::GameObject* Target() const { return _target.Get(); }
    void SetTarget(engine::GameObject* target) { _target = target; }

    // Editor-set.
    engine::Ref<Qel::QelBezierFollower> _follower;
    float _speed = 20.0f;

private:
    engine::Ref<engine::GameObject> _target;
};

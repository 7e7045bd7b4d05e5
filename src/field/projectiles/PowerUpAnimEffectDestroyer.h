#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Keeps an effect on a moving object (at an offset) for as long as the effect's last clip lasts, then
// destroys the effect's object.
class PowerUpAnimEffectDestroyer : public engine::Component {
public:
    PowerUpAnimEffectDestroyer() = default;
    PowerUpAnimEffectDestroyer(const PowerUpAnimEffectDestroyer&) = default;

    // The time to follow is the length of the last clip of the animator on the effect (0 without one).
    void SetTargetToFollow(engine::Transform* target, engine::Vector3 offset);
    void Update() override;

    bool ReadyToFollow() const { return readyToFollow; }
    float Delay() const { return delay; }

private:
    engine::Ref<engine::Transform> targetToFollow;
    engine::Vector3 targetOffset{};
    bool readyToFollow = false;
    float delay = 0.0f;
    float currentTime = 0.0f;
};

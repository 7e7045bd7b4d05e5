/*
 * Holds scene references to the two pistol firing places, along with a reference to itself.
 */
#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The pistols' firing places of the scene (nothing reads them).
class PowerUpPoints : public Singleton<PowerUpPoints> {
public:
    PowerUpPoints() = default;
    PowerUpPoints(const PowerUpPoints&) = default;

    // GetPowerUpPoints returns null until this has run, since the reference starts out empty.
    void Awake() override { _powerUpPoints = this; }

    PowerUpPoints* GetPowerUpPoints() const { return _powerUpPoints.Get(); }
    engine::GameObject* PistolFirePoseLeft() const { return _pistolFirePoseLeft.Get(); }
    engine::GameObject* PistolFirePoseRight() const { return _pistolFirePoseRight.Get(); }

    // Editor-set.
    engine::Ref<engine::GameObject> _pistolFirePoseLeft;
    engine::Ref<engine::GameObject> _pistolFirePoseRight;

private:
    engine::Ref<PowerUpPoints> _powerUpPoints;
};

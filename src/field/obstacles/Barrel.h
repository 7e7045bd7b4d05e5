#pragma once

#include "engine/scene/Ref.h"
#include "field/obstacles/ObstacleAbstract.h"

namespace engine {
class Component;
}

// A barrel of one ball colour: breaks when a ball of that colour leaves the field next to it, or when hit,
// and leaves at once as a collected goal.
class Barrel final : public ObstacleAbstract {
public:
    Barrel() = default;
    Barrel(const Barrel&) = default;

    void OnEnable() override;
    void Substitute(float delay) override;
    // Own kind, plain count, the level's limit for the kind.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;

    // Editor-set.
    PrefabName _ballObject = PrefabName::Non;
    // Turns the barrel toward its editor-set target while it leaves; off on the field. May be absent.
    engine::Ref<engine::Component> _lookAtConstraint;

protected:
    bool HearsNeighbours() const override { return true; }
    bool BreaksOn(const PoolManagerDataContainer& removed, PrefabName kind) const override;

private:
    void EnablingConstrainsForObject();
    void DisablingConstrainsForObject();
};

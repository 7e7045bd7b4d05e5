#pragma once

#include "engine/scene/Ref.h"
#include "field/obstacles/OneHitObstacleAbstract.h"

namespace engine {
class Component;
}

// A barrel of one ball colour: breaks when a ball of that colour leaves the field next to it, or when hit,
// and leaves at once as a collected goal.
class Barrel final : public OneHitObstacleAbstract {
public:
    Barrel() = default;
    Barrel(const Barrel&) = default;

    void OnEnable() override;
    // Collected with its first goal icon; its look-at turns on and it sounds once more.
    void Substitute(float delay) override;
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

#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "field/obstacles/ObstacleAbstract.h"

// A puffer fish: a hit or a coloured ball leaving the field next to it swells it into its next state at
// once; its last state bursts and flies to its goal counter with its own goal sprite, asking for a fresh
// first state.
class Fugu final : public ObstacleAbstract {
public:
    Fugu() = default;
    Fugu(const Fugu&) = default;

    void Substitute(float delay) override;
    // The family's last state's last goal id; counted with relatives once the family, counted plainly,
    // numbers the amount still needed; the summed limit of the family.
    bool CheckPermissionToSpawn() override;
    void PlaySoundOfDestruction() override;

    // Editor-set: the states, first state first; the next state (the first one on the last state); the
    // sprite of its flying goal icon.
    std::vector<PrefabName> _allStatesPrefabs;
    PrefabName _fuguNextState = PrefabName::Non;
    std::shared_ptr<const engine::Sprite> _goalSprite;

protected:
    void CopyNextState() override { _nextState = _fuguNextState; }
    bool HearsNeighbours() const override { return true; }
};

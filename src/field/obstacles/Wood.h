#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "field/obstacles/LayeredObstacleAbstract.h"

// Wood, broken layer by layer, also by any coloured ball that leaves the field next to it.
class Wood final : public LayeredObstacleAbstract {
public:
    Wood()
        : LayeredObstacleAbstract(
              {PrefabName::Wood, PrefabName::Wood2, PrefabName::Wood3, PrefabName::Wood4}) {}
    Wood(const Wood&) = default;

    void PlaySoundOfDestruction() override;

    // Editor-set: the state that replaces this one; the first state on the last one.
    PrefabName _WoodNextState = PrefabName::Non;
    // Editor-set; not read.
    std::shared_ptr<const engine::Sprite> _goalSprite;

protected:
    void CopyNextState() override { _nextState = _WoodNextState; }
    bool HearsNeighbours() const override { return true; }
};

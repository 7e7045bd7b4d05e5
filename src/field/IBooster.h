#pragma once

#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

// Capability: the row, cross and mine boosters, as merging partners and the exploding queue see them.
class IBooster {
public:
    // The booster types; a booster merges only with one of its own type.
    enum class BoosterTypes { Row = 0, Cross = 1, Mine = 2 };

    virtual ~IBooster() = default;

    // A hit arrived while the booster was merging: the merge result explodes once placed.
    virtual bool WillExplodeAfterCombining() const = 0;
    virtual bool IsCombining() const = 0;
    // Starts a merge with the partner; the merge leaves `objectToSpawn` where this booster ends up.
    virtual void LaunchCombining(engine::GameObject& objectToCombineWith, PrefabName objectToSpawn) = 0;
    // The partner's side of a merge: moves toward the target over `duration` seconds and leaves.
    virtual void LaunchCombineMovingToTarget(engine::GameObject& target, float duration) = 0;
    // The size index, 0 to 2.
    virtual int GetBoosterSize() const = 0;
    virtual BoosterTypes GetBoosterType() const = 0;
    // Casts the rays and destroys, pushes and queues what they reach (the Exploding clip's event).
    virtual void Explode() = 0;
};

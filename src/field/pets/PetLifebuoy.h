#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"
#include "field/IPetBuoyLocked.h"

namespace engine {
class Label;
}
class PetLifebouyLock;

// The lifebuoy pet, held by colour locks whose amounts its counters show. Once every lock it was closed
// with is open, the pet is rescued: it leaves the field as a collected goal.
class PetLifebuoy final : public FieldObjectAbstract, public IPetBuoyLocked {
public:
    PetLifebuoy() = default;
    PetLifebuoy(const PetLifebuoy&) = default;

    // The base's enabling, the next state, and every lock hidden until it is closed again.
    void OnEnable() override;
    // Rescues the pet at the first tick at which all of its closed locks are open.
    void EvilUpdate() override;

    std::vector<engine::GameObject*> LifebouyColorsPrefab() const override;
    std::vector<engine::GameObject*> LifebouyLockHolder() const override;
    std::vector<engine::Label*> TextAmountToCollectCounter() const override;
    void GetColorsObject(int amount, engine::GameObject* lockedObjects) override;
    void ConstructLock(int index, const std::string& lockId, int amount) override;

    bool IsLocked() const;
    bool IsRescued() const { return _rescued; }

    // Editor-set.
    PrefabName _petNextState = PrefabName::Non;
    engine::Ref<engine::Label> _textAmountToUnlock;
    std::vector<engine::Ref<engine::GameObject>> _lifebouyColorsPrefab;
    std::vector<engine::Ref<engine::GameObject>> _lifebouyLockHolder;  // each carries a PetLifebouyLock
    std::vector<engine::Ref<engine::Label>> _textAmountToCollectCounter;

private:
    std::vector<PetLifebouyLock*> Locks() const;

    bool _wasLocked = false;
    bool _rescued = false;
};

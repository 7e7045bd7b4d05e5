/*
 * Ties the pet's rescue to the locks on its holders. OnEnable hides the holders, ConstructLock
 * shows and closes them one by one, and EvilUpdate polls until no closed lock is left. _wasLocked
 * keeps a pet that was never closed from being rescued, and _rescued lets the removal run once per
 * enabling.
 */
#include "field/pets/PetLifebuoy.h"

#include "engine/render/Label.h"
#include "field/pets/PetLifebouyLock.h"
#include "level/InterfaceRef.h"

void PetLifebuoy::OnEnable() {
    FieldObjectAbstract::OnEnable();
    _nextState = _petNextState;
    _wasLocked = false;
    _rescued = false;
    for (engine::GameObject* holder : LifebouyLockHolder())
        if (holder != nullptr) holder->SetActive(false);
}

// Holders that are null or carry no lock are left out, so a position in this list need not equal
// the holder index that ConstructLock takes.
std::vector<PetLifebouyLock*> PetLifebuoy::Locks() const {
    std::vector<PetLifebouyLock*> locks;
    for (engine::GameObject* holder : LifebouyLockHolder())
        if (holder != nullptr)
            if (auto* lock = holder->GetComponent<PetLifebouyLock>()) locks.push_back(lock);
    return locks;
}

bool PetLifebuoy::IsLocked() const {
    for (const PetLifebouyLock* lock : Locks())
        if (lock->IsConstructed() && !lock->IsOpen()) return true;
    return false;
}

void PetLifebuoy::ConstructLock(int index, const std::string& lockId, int amount) {
    const auto holders = LifebouyLockHolder();
    if (index < 0 || static_cast<size_t>(index) >= holders.size() ||
        holders[static_cast<size_t>(index)] == nullptr)
        return;
    engine::GameObject& holder = *holders[static_cast<size_t>(index)];
    auto* lock = holder.GetComponent<PetLifebouyLock>();
    if (lock == nullptr) return;
    // Shown before Construct, because a lock built with amount 0 opens at once and hides this same
    // object; showing it afterwards would undo that.
    holder.SetActive(true);
    if (!lock->Construct(lockId, amount)) {
        holder.SetActive(false);
        return;
    }
    // With amounts 0 and 2, the first lock leaves this false and the second sets it; a later call
    // cannot clear it.
    _wasLocked = _wasLocked || !lock->IsOpen();
}

void PetLifebuoy::EvilUpdate() {
    if (!_wasLocked || _rescued || IsInUse() || !IsActiveOnScene() || IsLocked()) return;
    _rescued = true;
    TurnOffPhysicsThings();
    Sprites icon;
    if (!_goalIcons.empty()) icon.push_back(_goalIcons.front());
    RemoveSelf(icon, 0.0f, _nextState);
}

void PetLifebuoy::GetColorsObject(int amount, engine::GameObject* lockedObjects) {
    if (amount <= 0) return;
    if (engine::Label* text = _textAmountToUnlock.Get()) text->SetText(std::to_string(amount));
    if (lockedObjects != nullptr) lockedObjects->SetActive(true);
}

std::vector<engine::GameObject*> PetLifebuoy::LifebouyColorsPrefab() const {
    return ResolveRefs(_lifebouyColorsPrefab);
}

std::vector<engine::GameObject*> PetLifebuoy::LifebouyLockHolder() const {
    return ResolveRefs(_lifebouyLockHolder);
}

std::vector<engine::Label*> PetLifebuoy::TextAmountToCollectCounter() const {
    return ResolveRefs(_textAmountToCollectCounter);
}

/*
 * Switches a dot between two looks by activating one object and deactivating the other. The state
 * is not stored but read back from the objects.
 */
#include "ui/leveldots/DotLevelObject.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* found = object.Get();
    // Reads the object's own switch, not its parents'.
    return found != nullptr && found->ActiveSelf();
}

}  // namespace

void DotLevelObject::SetLockedState() {
    Show(_activeState, false);
    Show(_lockedState, true);
}

void DotLevelObject::SetActiveState() {
    Show(_lockedState, false);
    Show(_activeState, true);
}

void DotLevelObject::SetObjectActivity(bool state) {
    Show(_lockedState, state);
    Show(_activeState, state);
}

bool DotLevelObject::IsLocked() const {
    // Both looks shown or both hidden, as SetObjectActivity leaves them, count as neither locked
    // nor active.
    return Shown(_lockedState) && !Shown(_activeState);
}

bool DotLevelObject::IsActive() const {
    return Shown(_activeState) && !Shown(_lockedState);
}

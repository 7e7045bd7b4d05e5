/*
 * Switches one flag's object on and off and drives its animator through two bools, which are
 * cleared on disable so that the next showing does not begin with an old request.
 */
#include "ui/winstreak/WinStreakFlag.h"

#include "engine/scene/GameObject.h"

void WinStreakFlag::OnDisable() {
    Set("Show", false);
    Set("Hide", false);
}

void WinStreakFlag::Enable() {
    GetGameObject().SetActive(true);
}

void WinStreakFlag::Disable() {
    GetGameObject().SetActive(false);
}

void WinStreakFlag::PlayAnimationShow() {
    // The object may have been switched off by Disable, and setting the bool alone would not bring
    // it back.
    Enable();
    Set("Show", true);
}

void WinStreakFlag::PlayAnimationHide() {
    Set("Hide", true);
}

bool WinStreakFlag::Shown() const {
    return GetGameObject().ActiveInHierarchy();
}

void WinStreakFlag::Set(const char* parameter, bool value) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(parameter, value);
}

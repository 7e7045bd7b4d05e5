/*
 * Turns a value into one visible object out of two. The wanted object is shown before the other is
 * looked up, so a missing second object throws with the first already visible.
 */
#include "ui/widgets/StatesToggleManager.h"

#include "ui/widgets/Required.h"

void StatesToggleManager::UpdateState(bool state) {
    if (state) {
        StateOn();
    } else {
        StateOff();
    }
}

void StatesToggleManager::StateOn() {
    EnableState(Required(_stateOn, *this, "on-state object"));
    DisableState(Required(_stateOff, *this, "off-state object"));
}

void StatesToggleManager::StateOff() {
    EnableState(Required(_stateOff, *this, "off-state object"));
    DisableState(Required(_stateOn, *this, "on-state object"));
}

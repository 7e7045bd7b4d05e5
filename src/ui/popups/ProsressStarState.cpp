/*
 * Shows or hides the look by switching its whole game object, and clears the animator's flag if
 * there is one.
 */
#include "ui/popups/ProsressStarState.h"

#include "engine/scene/GameObject.h"

void ProsressStarState::Enable() {
    GetGameObject().SetActive(true);
}

void ProsressStarState::Disable() {
    GetGameObject().SetActive(false);
}

void ProsressStarState::StopAnimation() {
    if (auto* animator = _animator.Get()) animator->SetBool("Activated", false);
}

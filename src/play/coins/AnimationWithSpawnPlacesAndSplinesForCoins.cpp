/*
 * Aims and starts the flights of another component on the same object, which Flights looks up anew
 * on each call. A full launch writes the coin icon's position into that component and then
 * schedules the symbols. When the component is missing, Flights logs the error and the callers
 * simply do nothing.
 */
#include "play/coins/AnimationWithSpawnPlacesAndSplinesForCoins.h"

#include "engine/runtime/Debug.h"
#include "engine/scene/Transform.h"
#include "ui/hud/CoinIcon.h"
#include "ui/hud/PanelTopUIManager.h"

AnimationWithSpawnPlaces* AnimationWithSpawnPlacesAndSplinesForCoins::Flights() {
    auto* flights = GetComponent<AnimationWithSpawnPlaces>();
    if (flights == nullptr)
        engine::Debug::LogError("AnimationWithSpawnPlacesAndSplinesForCoins: \"" + GetGameObject().Name() +
                                "\" has no flights");
    return flights;
}

void AnimationWithSpawnPlacesAndSplinesForCoins::LaunchAnimation() {
    // The target goes first because InitAnimation takes none. Without an icon the launch still
    // goes ahead, towards the target set earlier.
    SetEndPointPosition();
    LaunchAnimationWithNormalAmountSymbols();
}

void AnimationWithSpawnPlacesAndSplinesForCoins::SetEndPointPosition() {
    AnimationWithSpawnPlaces* flights = Flights();
    PanelTopUIManager* panel = PanelTopUIManager::Instance();
    CoinIcon* icon = panel != nullptr ? panel->GetCoinIcon() : nullptr;
    if (flights == nullptr) return;
    if (icon == nullptr) {
        engine::Debug::LogWarning("AnimationWithSpawnPlacesAndSplinesForCoins: no coin icon to fly to");
        return;
    }
    flights->SetEndPointPosition(icon->GetTransform().Position());
}

void AnimationWithSpawnPlacesAndSplinesForCoins::LaunchAnimationWithNormalAmountSymbols() {
    if (_amountOfSymbols == 0) return;
    if (AnimationWithSpawnPlaces* flights = Flights()) flights->InitAnimation(_amountOfSymbols);
}

void AnimationWithSpawnPlacesAndSplinesForCoins::LaunchAnimationWithOnlyAmountSymbols() {
    // A single symbol has index 0, so its delay is zero seconds.
    if (AnimationWithSpawnPlaces* flights = Flights()) flights->InitAnimation(1);
}

#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/Ref.h"
#include "play/coins/AnimationWithSpawnPlacesAndSplines.h"

// The coin flights of the scene (bound in the scene data): a launch sends the number of coins from the
// spawn places to the top panel's coin icon, on the flights component of the same object.
class AnimationWithSpawnPlacesAndSplinesForCoins final : public Singleton<AnimationWithSpawnPlacesAndSplinesForCoins> {
public:
    AnimationWithSpawnPlacesAndSplinesForCoins() = default;
    explicit AnimationWithSpawnPlacesAndSplinesForCoins(int amountOfSymbols) : _amountOfSymbols(amountOfSymbols) {}
    AnimationWithSpawnPlacesAndSplinesForCoins(const AnimationWithSpawnPlacesAndSplinesForCoins&) = default;

    // The coin icon becomes the target, then the normal number of coins flies.
    void LaunchAnimation();
    // The top panel's coin icon's world position becomes the flights' target (unchanged without the icon).
    void SetEndPointPosition();
    // `_amountOfSymbols` coins, none when it is 0.
    void LaunchAnimationWithNormalAmountSymbols();
    // One coin to the target as it stands.
    void LaunchAnimationWithOnlyAmountSymbols();
    int GetAmountOfSymbols() const { return _amountOfSymbols; }

private:
    AnimationWithSpawnPlaces* Flights();

    int _amountOfSymbols = 0;  // editor-set
};

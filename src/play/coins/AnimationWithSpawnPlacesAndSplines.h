#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "play/coins/AnimationWithSpawnPlaces.h"
#include "play/coins/Spline.h"

// Gives every new symbol its own path: a copy of a randomly drawn path template, stretched from the symbol's
// start to the flights' target, handed to the symbol's walker.
class AnimationWithSpawnPlacesAndSplines : public AnimationWithSpawnPlaces {
public:
    AnimationWithSpawnPlacesAndSplines() = default;
    AnimationWithSpawnPlacesAndSplines(const AnimationWithSpawnPlacesAndSplines&) = default;

    // Without templates the symbol stays at its spawn place (an error is logged); a symbol without a walker
    // keeps its new path copy unused (an error is logged).
    void StartAnimation(engine::GameObject& symbol) override;

    // Editor-set.
    engine::Ref<engine::GameObject> _splinesContainer;
    std::vector<engine::Ref<Tidepop::Spline>> _splinesPrefabs;
};

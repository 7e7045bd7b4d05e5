#pragma once

#include "engine/math/Vector3.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/SpawnPlacesContainer.h"

// Makes symbols appear one after another at random spawn places and hands each to StartAnimation, which
// sends it on its way (nothing in the base). The gaps between symbols are random; the routines that make
// them belong to this component and end with it.
class AnimationWithSpawnPlaces : public engine::Component {
public:
    AnimationWithSpawnPlaces() = default;
    AnimationWithSpawnPlaces(const AnimationWithSpawnPlaces&) = default;

    // Schedules `amountSymbols` symbols at once: symbol i waits S × i seconds, S being the sum of i random
    // gaps of `_delayBetweenSymbolsMinLimit` (included) to `_delayBetweenSymbolsMaxLimit` (excluded)
    // milliseconds.
    void InitAnimation(int amountSymbols);
    // A copy of the symbol template at a random spawn place (which becomes the start), unrotated, under the
    // symbols' container.
    virtual engine::GameObject& CreateSymbolWithAnimation();
    virtual void StartAnimation(engine::GameObject& /*symbol*/) {}

    void SetStartPosition(engine::Vector3 position) { _startPosition = position; }
    void SetEndPointPosition(engine::Vector3 position) { _endPosition = position; }
    // Moves the spawn places' container to the world position.
    void SetSpawnPlacesPosition(engine::Vector3 position);
    engine::Vector3 StartPosition() const { return _startPosition; }
    engine::Vector3 EndPosition() const { return _endPosition; }

    // Editor-set.
    engine::Ref<engine::GameObject> _symbolPrefab;
    int _delayBetweenSymbolsMinLimit = 100;
    int _delayBetweenSymbolsMaxLimit = 200;
    engine::Ref<SpawnPlacesContainer> _spawnPlacesContainer;
    engine::Ref<engine::GameObject> _symbolsContainer;

protected:
    engine::Vector3 _startPosition{};
    engine::Vector3 _endPosition{};

private:
    engine::Routine CreateSymbolAfter(float seconds);
};

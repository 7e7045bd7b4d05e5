/*
 * Starts one coroutine for each symbol, all in the same call, and lets each wake after its own
 * delay. On waking, a coroutine creates its symbol and passes it straight to the virtual
 * StartAnimation. The two steps share _startPosition, which each creation overwrites, so they have
 * to run back to back for an override to read the right start.
 */
#include "play/coins/AnimationWithSpawnPlaces.h"

#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

void AnimationWithSpawnPlaces::InitAnimation(int amountSymbols) {
    float sum = 0.0f;
    for (int i = 0; i < amountSymbols; ++i) {
        if (i > 0)
            sum += static_cast<float>(
                       engine::Random::Range(_delayBetweenSymbolsMinLimit, _delayBetweenSymbolsMaxLimit)) /
                   1000.0f;
        // The growing sum is multiplied by i as well, so the spacing widens: with every gap drawn
        // as 150 ms, four symbols wait 0, 0.15, 0.6 and 1.35 s.
        StartCoroutine(CreateSymbolAfter(sum * static_cast<float>(i)));
    }
}

engine::Routine AnimationWithSpawnPlaces::CreateSymbolAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::GameObject& symbol = CreateSymbolWithAnimation();
    StartAnimation(symbol);
}

engine::GameObject& AnimationWithSpawnPlaces::CreateSymbolWithAnimation() {
    SpawnPlacesContainer* places = _spawnPlacesContainer.Get();
    engine::GameObject* symbolTemplate = _symbolPrefab.Get();
    if (places == nullptr || symbolTemplate == nullptr)
        throw std::logic_error("AnimationWithSpawnPlaces: \"" + GetGameObject().Name() + "\" lacks its " +
                               (places == nullptr ? "spawn places" : "symbol template"));
    _startPosition = places->GetPositionOfRandomSpawnPlace();
    engine::GameObject* container = _symbolsContainer.Get();
    engine::GameObject& symbol = engine::Instantiate(
        *symbolTemplate, _startPosition, container != nullptr ? &container->GetTransform() : nullptr);
    symbol.GetTransform().SetRotation(engine::Quaternion::Identity());
    return symbol;
}

void AnimationWithSpawnPlaces::SetSpawnPlacesPosition(engine::Vector3 position) {
    if (SpawnPlacesContainer* places = _spawnPlacesContainer.Get()) places->SetPosition(position);
}

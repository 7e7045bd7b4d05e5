/*
 * Draws a path template, stretches a copy of it between _startPosition and _endPosition, and gives
 * that copy to the symbol's walker.
 */
#include "play/coins/AnimationWithSpawnPlacesAndSplines.h"

#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Objects.h"
#include "play/coins/SymbolBezierWalker.h"

void AnimationWithSpawnPlacesAndSplines::StartAnimation(engine::GameObject& symbol) {
    const int count = static_cast<int>(_splinesPrefabs.size());
    // The draw comes before the check for an empty list, so its result serves as an index only
    // when count is above zero.
    const int index = engine::Random::Range(0, count);
    Tidepop::Spline* pathTemplate = count > 0 ? _splinesPrefabs[static_cast<size_t>(index)].Get() : nullptr;
    if (pathTemplate == nullptr) {
        engine::Debug::LogError("AnimationWithSpawnPlacesAndSplines: \"" + GetGameObject().Name() +
                                "\" has no path template for \"" + symbol.Name() + "\"");
        return;
    }
    engine::GameObject* container = _splinesContainer.Get();
    // Stretching moves the path's own points, so it is done on a copy and the template keeps its
    // shape for later symbols.
    engine::GameObject& copy = engine::Instantiate(
        pathTemplate->GetGameObject(), container != nullptr ? &container->GetTransform() : nullptr);
    auto* path = copy.GetComponent<Tidepop::Spline>();
    path->UpdatePosition(_startPosition, _endPosition);
    auto* walker = symbol.GetComponent<SymbolBezierWalker>();
    if (walker == nullptr) {
        engine::Debug::LogError("AnimationWithSpawnPlacesAndSplines: the symbol \"" + symbol.Name() +
                                "\" has no SymbolBezierWalker");
        return;
    }
    walker->SetSpline(path);
}

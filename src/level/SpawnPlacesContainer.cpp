/*
 * Draws places without repeats by erasing each drawn one from a working copy of the full list.
 */
#include "level/SpawnPlacesContainer.h"

#include <stdexcept>

#include "core/tools/RandomeGenerator.h"
#include "engine/scene/GameObject.h"

void SpawnPlacesContainer::Start() {
    _freePlaces = _places;
}

engine::Vector3 SpawnPlacesContainer::GetPositionOfRandomSpawnPlace() {
    if (_places.empty())
        throw std::logic_error("SpawnPlacesContainer on \"" + GetGameObject().Name() + "\" has no places");
    // Refilling happens on the draw after the last one, so a place may end one cycle and begin the
    // next.
    if (_freePlaces.empty()) _freePlaces = _places;
    // The index is used unchecked, so the upper bound must be exclusive: three free places need 0
    // to 2.
    const int index = RandomeGenerator::GetRandomeValue(0, static_cast<int>(_freePlaces.size()));
    const engine::Transform* place = _freePlaces[static_cast<size_t>(index)].Get();
    _freePlaces.erase(_freePlaces.begin() + index);
    return place == nullptr ? engine::Vector3{} : place->Position();
}

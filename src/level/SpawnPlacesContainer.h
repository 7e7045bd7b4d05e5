#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Hands out the positions of a fixed set of places in random order, each place once per cycle; a new cycle
// begins when every place has been handed out.
class SpawnPlacesContainer final : public engine::Component {
public:
    SpawnPlacesContainer() = default;
    SpawnPlacesContainer(const SpawnPlacesContainer&) = default;

    void Start() override;

    // Throws std::logic_error when the container has no place.
    engine::Vector3 GetPositionOfRandomSpawnPlace();
    void SetPosition(engine::Vector3 position) { GetTransform().SetPosition(position); }

    std::vector<engine::Ref<engine::Transform>> _places;  // editor-set

private:
    std::vector<engine::Ref<engine::Transform>> _freePlaces;
};

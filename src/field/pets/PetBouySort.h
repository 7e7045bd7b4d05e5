#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Turns the lifebuoy's colour lock pieces into place when it is enabled.
class PetBouySort final : public engine::Component {
public:
    struct LockedObject {
        engine::Ref<engine::GameObject> _colorLockedObjects;
        engine::Vector3 _rotation;  // not read
    };

    PetBouySort() = default;
    PetBouySort(const PetBouySort&) = default;

    // Every piece but the last that is shown turns a quarter on from its current world turn.
    void OnEnable() override;

    std::vector<LockedObject> _lockedObject;  // editor-set
};

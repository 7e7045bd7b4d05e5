#pragma once

#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/IRigidbodyUtility.h"

// Scenery coral with a body: it takes part in no move and is never asked to leave.
class Coral final : public engine::Component, public IRigidbodyUtility {
public:
    Coral() = default;
    Coral(const Coral&) = default;

    engine::Rigidbody2D* Rigidbody2D() const override { return _rigidBody.Get(); }
    // Raises the coral sound; nothing calls it.
    void PlaySoundOfDestruction();

    // Editor-set.
    engine::Ref<engine::Rigidbody2D> _rigidBody;
    // Editor-set; not read.
    std::vector<engine::Ref<engine::GameObject>> _allStatesPrefabs;
    engine::Ref<engine::GameObject> _coralNextState;
    engine::Ref<engine::GameObject> _efxGoalIconPrefab;
};

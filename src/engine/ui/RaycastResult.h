#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// One screen element under a pointer. Results of a raycast come topmost first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // drawing position within its canvas; higher is drawn later
    Vector2 screenPosition;
    Vector3 worldPosition;

    bool IsValid() const { return gameObject.Get() != nullptr; }
    GameObject* GetGameObject() const { return gameObject.Get(); }
};

}  // namespace engine

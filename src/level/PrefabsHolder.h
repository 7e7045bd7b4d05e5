#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The templates of one kind; each may be none.
struct PrefabsHolder {
    engine::Ref<engine::GameObject> _prefabGameScene;  // the object placed on the field
    engine::Ref<engine::GameObject> _prefabUiIcon;
    engine::Ref<engine::GameObject> _prefabUiIconAnim;
    engine::Ref<engine::GameObject> _goalUiPrefab;  // the element of the in-game goal panel

    bool operator==(const PrefabsHolder&) const = default;
};

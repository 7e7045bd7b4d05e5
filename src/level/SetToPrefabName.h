#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Gives its object the name of a donor when first created, so a field object carrying it resolves to the
// kind of the donor's name.
class SetToPrefabName : public engine::Component {
public:
    void Awake() override;

    engine::Ref<engine::GameObject> _prefabNameDonor;  // editor-set
};

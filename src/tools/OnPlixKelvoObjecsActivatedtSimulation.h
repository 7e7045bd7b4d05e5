#pragma once

#include <vector>
#include "engine/scene/GameObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The selection marks of one question's answer buttons: only the chosen answer's mark shows.
class OnPlixKelvoObjecsActivatedtSimulation : public engine::Component {
public:
    OnPlixKelvoObjecsActivatedtSimulation() = default;
    explicit OnPlixKelvoObjecsActivatedtSimulation(
        std::vector<engine::Ref<engine::GameObject>> variantSelectedObjects)
        : _variantSelectedObjects(std::move(variantSelectedObjects)) {}

    // Hides every mark, then shows the given one.
    void ChooseAnswer(engine::GameObject* selected);
    void DeactivatedObject();

    const std::vector<engine::Ref<engine::GameObject>>& VariantSelectedObjects() const {
        return _variantSelectedObjects;
    }

private:
    std::vector<engine::Ref<engine::GameObject>> _variantSelectedObjects;
};

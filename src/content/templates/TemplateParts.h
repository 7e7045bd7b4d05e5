#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

// Small building steps shared by the composed templates.
struct TemplateParts {
    // A new child of `parent` on a physics layer, at a local position.
    static engine::GameObject& Child(engine::GameObject& parent, std::string name, int layer,
                                     engine::Vector2 localPosition = {}) {
        engine::GameObject& child =
            parent.GetScene()->CreateGameObject(std::move(name), &parent.GetTransform());
        child.SetLayer(layer);
        child.GetTransform().SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
        return child;
    }
};

}  // namespace content

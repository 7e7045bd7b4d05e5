#pragma once

#include <optional>
#include <vector>

namespace engine {
class SpriteRenderer;
}

// Capability: an object whose sprite renderers other parts switch, lift and restore.
class ISpriteRenderUtility {
public:
    virtual ~ISpriteRenderUtility() = default;

    // The object's sprite renderers in their fixed order (a destroyed one reads null); none when the object
    // keeps no list.
    virtual std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const = 0;
};

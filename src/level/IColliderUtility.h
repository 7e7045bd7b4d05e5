#pragma once

#include <optional>
#include <vector>

namespace engine {
class Collider2D;
}

// Capability: an object whose 2D colliders other parts switch on and off.
class IColliderUtility {
public:
    virtual ~IColliderUtility() = default;

    // The colliders in their fixed order (a destroyed one reads null); none when the object keeps no list.
    virtual std::optional<std::vector<engine::Collider2D*>> Colliders2D() const = 0;
    virtual void SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) = 0;
};

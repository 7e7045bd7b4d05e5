/*
 * Converts the collider list between stored weak handles and plain pointers.
 */
#include "level/GroundObject.h"

#include "engine/physics/Collider2D.h"
#include "level/InterfaceRef.h"

std::optional<std::vector<engine::Collider2D*>> GroundObject::Colliders2D() const {
    // No list stays distinct from an empty list, which comes back as an empty vector.
    if (!_colliders) return std::nullopt;
    return ResolveRefs(*_colliders);
}

void GroundObject::SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) {
    if (!colliders) {
        _colliders.reset();
        return;
    }
    _colliders = MakeRefs(*colliders);
}

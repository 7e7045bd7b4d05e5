/*
 * Declares the component that lets other code reach a ground piece's object and colliders through
 * interfaces. Both are held as weak handles, so this component does not keep them alive.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/singleton/IReadyToUse.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/IColliderUtility.h"
#include "level/IDecorationObjectUtility.h"

namespace engine {
class SpriteRenderer;
}

// What a ground piece or decoration template carries: its sprites, its colliders and its own object, under
// the decoration and collider capabilities.
class GroundObject final : public engine::Component,
                           public IDecorationObjectUtility,
                           public IReadyToUse,
                           public IColliderUtility {
public:
    GroundObject() = default;
    GroundObject(const GroundObject&) = default;

    // Gives the assigned object, which is null until the editor or SetGameObject names one; it is
    // not derived from the component's owner.
    engine::GameObject* GameObject() const override { return _thisObject.Get(); }
    void SetGameObject(engine::GameObject* gameObject) override { _thisObject = gameObject; }
    std::optional<std::vector<engine::Collider2D*>> Colliders2D() const override;
    // Replaces the whole list; nullopt removes it.
    void SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) override;

    // Editor-set.
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderer;
    // Nullopt means that no list is kept. A destroyed collider keeps its place and reads null, so
    // indices stay stable.
    std::optional<std::vector<engine::Ref<engine::Collider2D>>> _colliders;
    engine::Ref<engine::GameObject> _thisObject;
};

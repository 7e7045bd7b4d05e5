#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "field/IFieldObject.h"
#include "level/IRigidbodyUtility.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// The base of every object that plays on the field: its kind (from its object's name), its claim flag, and
// its colliders, body and sprite renderers (editor-set; content fills them with the Fill operations).
class FieldObjectAbstract : public engine::Component, public IFieldObject, public IRigidbodyUtility {
public:
    // Kinds without a class of their own yet carry the base itself.
    FieldObjectAbstract() = default;
    FieldObjectAbstract(const FieldObjectAbstract&) = default;

    // Works out the kind: the object's name without "(Clone)", through the catalogue of ObjectsStorage
    // (an unknown name is the catalogue's error), and the kind's first goal id.
    void Awake() override;
    // A handed-out object starts unclaimed.
    void OnEnable() override;

    bool IsInUse() const override { return _isInUse; }
    void SetIsInUse(bool inUse) override { _isInUse = inUse; }
    PrefabName GetObjectId() const override { return _objectId; }
    // The kind's first goal id; none when the catalogue lists none.
    const std::optional<std::string>& GoalStringId() const { return _goalStringId; }

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;
    std::optional<std::vector<engine::Collider2D*>> Colliders2D() const override;
    void SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) override;
    engine::Rigidbody2D* Rigidbody2D() const override { return _rigidBody.Get(); }

    void ChangeColliderActiveState(bool state) override;
    void ChangeRigidBodyDynamicState(bool state) override;
    // Sets the type; a kinematic body also comes to rest. Throws std::logic_error without a body.
    void ChangeRigidBodyDynamicState(engine::RigidbodyType2D type);

    // Editor-side: the sprite renderers of the object and its children (inactive ones too), the colliders
    // of the object and its active children (none when there are none), and the body of the object or else
    // of its first child that has one.
    void FillSpriteRendererArray();
    void FillColliderData();
    void FillRigidBodyData();

    engine::Ref<engine::Rigidbody2D> _rigidBody;
    std::optional<std::vector<engine::Ref<engine::Collider2D>>> _colliders2D{std::in_place};
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;

protected:
    virtual PrefabName GetIdEnumByGameObjectName() const;

private:
    PrefabName _objectId = PrefabName::Non;
    bool _isInUse = false;
    std::optional<std::string> _goalStringId;
};

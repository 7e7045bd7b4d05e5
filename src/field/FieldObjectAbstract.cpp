#include "field/FieldObjectAbstract.h"

#include <stdexcept>

#include "core/tools/ToolStrings.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "level/InterfaceRef.h"
#include "level/ObjectsStorage.h"

void FieldObjectAbstract::Awake() {
    _objectId = GetIdEnumByGameObjectName();
    const auto* goalIds = ObjectsStorage::RequireCatalogue()->GetStringGoalIdArrayWithVerification(_objectId);
    _goalStringId = goalIds == nullptr ? std::nullopt : std::optional(goalIds->front());
}

void FieldObjectAbstract::OnEnable() {
    _isInUse = false;
}

PrefabName FieldObjectAbstract::GetIdEnumByGameObjectName() const {
    const std::string name = ToolStrings::CutString(GetGameObject().Name(), ToolStrings::_wClone);
    return ObjectsStorage::RequireCatalogue()->GetPrefabEnumIdByString(name);
}

std::optional<std::vector<engine::SpriteRenderer*>> FieldObjectAbstract::GetAllSpriteRenderers() const {
    return ResolveRefs(_spriteRenderers);
}

std::optional<std::vector<engine::Collider2D*>> FieldObjectAbstract::Colliders2D() const {
    if (!_colliders2D) return std::nullopt;
    return ResolveRefs(*_colliders2D);
}

void FieldObjectAbstract::SetColliders2D(std::optional<std::vector<engine::Collider2D*>> colliders) {
    if (!colliders) {
        _colliders2D.reset();
        return;
    }
    _colliders2D = MakeRefs(*colliders);
}

void FieldObjectAbstract::ChangeColliderActiveState(bool state) {
    if (!_colliders2D) return;
    for (const engine::Ref<engine::Collider2D>& collider : *_colliders2D) {
        if (engine::Collider2D* live = collider.Get()) live->SetEnabled(state);
    }
}

void FieldObjectAbstract::ChangeRigidBodyDynamicState(bool state) {
    engine::Rigidbody2D* body = _rigidBody.Get();
    if (body == nullptr) return;
    if (state) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        return;
    }
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
}

void FieldObjectAbstract::ChangeRigidBodyDynamicState(engine::RigidbodyType2D type) {
    engine::Rigidbody2D* body = _rigidBody.Get();
    if (body == nullptr)
        throw std::logic_error("ChangeRigidBodyDynamicState: \"" + GetGameObject().Name() + "\" has no body");
    body->SetBodyType(type);
    if (type == engine::RigidbodyType2D::Kinematic) {
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

void FieldObjectAbstract::FillSpriteRendererArray() {
    _spriteRenderers = MakeRefs(GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true));
}

void FieldObjectAbstract::FillColliderData() {
    // Children switched off in the template stay out; the template itself is inactive in its store.
    std::vector<engine::Collider2D*> colliders;
    const engine::GameObject& self = GetGameObject();
    self.VisitHierarchy(
        [&](const engine::GameObject& object) {
            if (&object != &self && !object.ActiveSelf()) return false;
            for (engine::Collider2D* collider : object.GetComponents<engine::Collider2D>())
                colliders.push_back(collider);
            return true;
        },
        true);
    if (colliders.empty()) {
        _colliders2D.reset();
    } else {
        _colliders2D = MakeRefs(colliders);
    }
}

void FieldObjectAbstract::FillRigidBodyData() {
    _rigidBody = GetGameObject().GetComponent<engine::Rigidbody2D>();
    if (_rigidBody.Get() == nullptr)
        _rigidBody = GetGameObject().GetComponentInChildren<engine::Rigidbody2D>(true);
}

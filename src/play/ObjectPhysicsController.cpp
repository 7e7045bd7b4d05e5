/*
 * Switches the dynamic bodies of active field objects and later restores them. The two methods
 * share the list of remembered bodies: the first adds to it, the second sets those bodies dynamic
 * and empties it.
 */
#include "play/ObjectPhysicsController.h"

#include "field/IFieldObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

void ObjectPhysicsController::DisablePhysicsComponenent(bool rigidBodyState) {
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Walks the field objects' own list: the count of body owners can differ from it.
    const int count = registry.GetObjectsAmountOfTypeByActiveState(typeid(IFieldObject), true);
    for (int k = 0; k < count; ++k) {
        IFieldObject* fieldObject =
            registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(typeid(IFieldObject), k, true)
                .IFieldObject();
        engine::Rigidbody2D* body = fieldObject != nullptr ? fieldObject->GetRigidBody() : nullptr;
        // Bodies that were not dynamic stay off the list, so the reset cannot wake them. A body an
        // earlier call made kinematic is skipped here too and is not listed twice.
        if (body == nullptr || body->BodyType() != engine::RigidbodyType2D::Dynamic) continue;
        _isRigidBodyDynamicList.emplace_back(body);
        fieldObject->ChangeRigidBodyDynamicState(rigidBodyState);
    }
}

void ObjectPhysicsController::ResetRigidBody2D() {
    for (const engine::Ref<engine::Rigidbody2D>& remembered : _isRigidBodyDynamicList) {
        // A body destroyed in the meantime gives null and is passed over.
        if (engine::Rigidbody2D* body = remembered.Get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    }
    _isRigidBodyDynamicList.clear();
}

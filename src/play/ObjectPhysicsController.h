#pragma once

#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Ref.h"

// Freezes the bodies of the field objects while the fan rearranges them, and lets them go again.
class ObjectPhysicsController : public Singleton<ObjectPhysicsController> {
public:
    ObjectPhysicsController() = default;
    ObjectPhysicsController(const ObjectPhysicsController&) = default;

    // Every dynamic body of a field object on the field is remembered and switched by the object's own
    // ChangeRigidBodyDynamicState(rigidBodyState); with false it turns kinematic and comes to rest. Objects
    // without a body, and bodies that are kinematic or static, are left alone.
    void DisablePhysicsComponenent(bool rigidBodyState);
    // The remembered bodies that still exist turn dynamic again, in the order remembered; then they are
    // forgotten.
    void ResetRigidBody2D();

    int RememberedBodies() const { return static_cast<int>(_isRigidBodyDynamicList.size()); }

private:
    std::vector<engine::Ref<engine::Rigidbody2D>> _isRigidBodyDynamicList;
};

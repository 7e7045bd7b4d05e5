#pragma once

#include "core/kinds/PrefabName.h"
#include "level/IColliderUtility.h"
#include "level/ISpriteRenderUtility.h"

// Capability: an object that plays on the field. The registry switches its body and colliders when it hands
// the object out, and the level side asks its kind.
class IFieldObject : public ISpriteRenderUtility, public IColliderUtility {
public:
    // The claim flag: set while someone processes the object.
    virtual bool IsInUse() const = 0;
    virtual void SetIsInUse(bool inUse) = 0;
    virtual PrefabName GetObjectId() const = 0;
    // Enables or disables every collider of the object's own list, in order; nothing without a list.
    virtual void ChangeColliderActiveState(bool state) = 0;
    // True: the body turns dynamic. False: kinematic, at rest. Nothing without a body.
    virtual void ChangeRigidBodyDynamicState(bool state) = 0;
};

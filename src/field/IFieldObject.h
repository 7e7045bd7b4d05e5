#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/physics/Rigidbody2D.h"
#include "level/IColliderUtility.h"
#include "level/ISpriteRenderUtility.h"

namespace engine {
class Collider2D;
}

// Capability: an object that plays on the field, as input, boosters, the spawner, the update tick and the
// registry see it.
class IFieldObject : public ISpriteRenderUtility, public IColliderUtility {
public:
    // The game step in which the object was last enabled.
    virtual int Step() const = 0;
    // The claim flag: set by whoever starts processing the object, cleared when it is enabled again.
    virtual bool IsInUse() const = 0;
    virtual void SetIsInUse(bool inUse) = 0;
    // The first goal id of the object's kind; none when the kind has none.
    virtual const std::optional<std::string>& GoalStringId() const = 0;
    // Something (a popped group, a booster, a projectile) hits the object after `delay` seconds.
    virtual void ObjectHit(float delay) = 0;
    // Whether ObjectHit does anything: a ray claims only such objects, since a claim is cleared only by
    // the object's next enabling.
    virtual bool ReactsToHit() const = 0;
    // The player tapped the object; true when the tap spent a move.
    virtual bool ObjectHitByUser(float delay) = 0;
    // Asked of the kind's template before a replacement of the kind is placed.
    virtual bool CheckPermissionToSpawn() = 0;
    // The periodic update of the object tick.
    virtual void EvilUpdate() = 0;
    virtual PrefabName GetObjectId() const = 0;
    // Game-clock seconds when the object was last enabled.
    virtual double GetSpawnTime() const = 0;
    virtual engine::Rigidbody2D* GetRigidBody() const = 0;
    virtual std::optional<std::vector<engine::Collider2D*>> GetAllColliders() const = 0;
    // Enables or disables every collider of the object's own list, in order; nothing without a list.
    virtual void ChangeColliderActiveState(bool state) = 0;
    // True: the body turns dynamic. False: kinematic, at rest. Nothing without a body.
    virtual void ChangeRigidBodyDynamicState(bool state) = 0;
    // Sets the type; a kinematic body also comes to rest. Throws std::logic_error without a body.
    virtual void ChangeRigidBodyDynamicState(engine::RigidbodyType2D type) = 0;
};

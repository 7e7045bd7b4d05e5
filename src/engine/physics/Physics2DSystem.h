#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/physics/HandleTable.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2Joint;
class b2World;

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

// The 2D physics world of one runtime (a Box2D world), added by the first physics component or query.
// Each fixed step it brings bodies to their moved transforms, steps the world, writes the bodies' poses back
// to their transforms and then reports triggers (never during the step, so handlers may change anything).
// Box2D's user data holds handles into this system's tables, never pointers to components.
// The collision matrix says which of the 32 layers collide; by default all do.
class Physics2DSystem final : public RuntimeSystem {
public:
    static constexpr int VelocityIterations = 8;
    static constexpr int PositionIterations = 3;

    Physics2DSystem();
    ~Physics2DSystem() override;
    Physics2DSystem(const Physics2DSystem&) = delete;
    Physics2DSystem& operator=(const Physics2DSystem&) = delete;

    // The current runtime's physics, added when missing; throws when no runtime runs.
    static Physics2DSystem& Require();
    // The current runtime's physics, or null.
    static Physics2DSystem* Find();

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    bool LayersCollide(int a, int b) const {
        return a >= 0 && b >= 0 && a < LayerMask::LayerCount && b < LayerMask::LayerCount &&
               ((_collisionMasks[static_cast<size_t>(a)] >> b) & 1u) != 0;
    }
    // Symmetric: layer a ignores b exactly when b ignores a.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    uint32_t LayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, uint32_t mask);
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    // Whether a collider that contains a ray's origin counts as hit (at distance 0). On by default.
    bool QueriesStartInColliders() const { return _queriesStartInColliders; }
    void SetQueriesStartInColliders(bool start) { _queriesStartInColliders = start; }

    void OnPhysicsStep(float fixedDeltaTime) override;
    void OnAfterPhysicsStep() override;

    // Brings the world up to date with moved transforms, changed layers and pending attachments. Steps and
    // queries call it first.
    void SyncTransforms();

    b2World& World() { return *_world; }
    // A static body at the origin: what joints without a connected body and frozen axes hold on to.
    b2Body& Ground() { return *_ground; }
    Collider2D* ColliderByHandle(uintptr_t handle) const { return _colliders.Find(handle); }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class Joint2D;
    class Hooks;

    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    uintptr_t AddCollider(Collider2D& collider) { return _colliders.Add(collider); }
    void RemoveCollider(uintptr_t handle) { _colliders.Remove(handle); }
    // The collider lost its place (its body went); it is placed again at the next sync.
    void QueueCollider(Collider2D& collider);
    uintptr_t AddJoint(Joint2D& joint) { return _joints.Add(joint); }
    void RemoveJoint(uintptr_t handle) { _joints.Remove(handle); }
    // The joint could not be made yet, or lost its Box2D joint with a body; it is tried again at each sync.
    void QueueJoint(Joint2D& joint);
    void RetryJoints();
    void QueueMove(Rigidbody2D& body);
    // Brings one body to its transform now (before a joint reads the bodies' poses).
    void PullPose(Rigidbody2D& body);
    void ReanchorJoints(b2Body& body);
    void RefilterAll();
    bool ShouldCollide(b2Fixture& a, b2Fixture& b) const;
    void OnContact(b2Contact& contact, bool begin);
    void OnJointLost(b2Joint& joint);
    void OnFixtureLost(b2Fixture& fixture);
    void ApplyMoves(float dt);
    void EndMoves();
    void WriteBackPoses();

    std::unique_ptr<b2World> _world;
    std::unique_ptr<Hooks> _hooks;
    b2Body* _ground = nullptr;
    std::vector<Rigidbody2D*> _bodies;
    HandleTable<Collider2D> _colliders;
    HandleTable<Joint2D> _joints;
    std::vector<Ref<Collider2D>> _queuedColliders;
    std::vector<Ref<Joint2D>> _queuedJoints;
    std::vector<Ref<Rigidbody2D>> _moves;
    TriggerTracker _triggers;
    std::array<uint32_t, LayerMask::LayerCount> _collisionMasks;
    bool _queriesHitTriggers = true;
    bool _queriesStartInColliders = true;
    // Scratch lists kept between steps.
    std::vector<Rigidbody2D*> _nested;
    struct SavedVelocity {
        Ref<Rigidbody2D> body;
        float vx, vy, angular;
    };
    std::vector<SavedVelocity> _moved;
};

}  // namespace engine

/*
 * Owns the Box2D world and keeps it and the scene's transforms in agreement. OnPhysicsStep takes
 * in outside changes with SyncTransforms, turns requested moves into velocities, steps the world,
 * restores the velocities and writes the poses back to the transforms. Box2D's callbacks reach
 * components by looking up the handle in a fixture's or joint's user data. Trigger contacts are
 * only recorded at that point, and OnAfterPhysicsStep delivers them. Colliders and joints still to
 * be built wait in queues until the next sync.
 */
#include "engine/physics/Physics2DSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Box2D's callbacks, passed on to the system. They only record: nothing here may create or destroy.
class Physics2DSystem::Hooks final : public b2ContactFilter,
                                     public b2ContactListener,
                                     public b2DestructionListener {
public:
    explicit Hooks(Physics2DSystem& system) : _system(system) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return _system.ShouldCollide(*a, *b); }
    void BeginContact(b2Contact* contact) override { _system.OnContact(*contact, true); }
    void EndContact(b2Contact* contact) override { _system.OnContact(*contact, false); }
    void SayGoodbye(b2Joint* joint) override { _system.OnJointLost(*joint); }
    void SayGoodbye(b2Fixture* fixture) override { _system.OnFixtureLost(*fixture); }

private:
    Physics2DSystem& _system;
};

Physics2DSystem::Physics2DSystem() : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    _hooks = std::make_unique<Hooks>(*this);
    _world->SetContactFilter(_hooks.get());
    _world->SetContactListener(_hooks.get());
    _world->SetDestructionListener(_hooks.get());
    b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
    _collisionMasks.fill(LayerMask::AllLayers);
}

// Components are gone by now (scenes unload before systems); the world takes what is left with it.
Physics2DSystem::~Physics2DSystem() = default;

Physics2DSystem& Physics2DSystem::Require() {
    return Runtime::Require().GetOrAddSystem<Physics2DSystem>();
}

Physics2DSystem* Physics2DSystem::Find() {
    Runtime* runtime = Runtime::Current();
    return runtime ? runtime->GetSystem<Physics2DSystem>() : nullptr;
}

Vector2 Physics2DSystem::Gravity() const {
    return FromB2(_world->GetGravity());
}

void Physics2DSystem::SetGravity(Vector2 gravity) {
    _world->SetGravity(ToB2(gravity));
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void Physics2DSystem::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= LayerMask::LayerCount || b >= LayerMask::LayerCount) {
        Debug::LogError("IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
                        " are not both between 0 and 31");
        return;
    }
    auto set = [&](int from, int to) {
        uint32_t& mask = _collisionMasks[static_cast<size_t>(from)];
        mask = ignore ? mask & ~LayerMask::Bit(to) : mask | LayerMask::Bit(to);
    };
    set(a, b);
    set(b, a);
    // Box2D keeps its filter decision for an existing contact, so the fixtures must be filtered
    // again for the change to reach pairs already touching.
    RefilterAll();
}

uint32_t Physics2DSystem::LayerCollisionMask(int layer) const {
    return layer >= 0 && layer < LayerMask::LayerCount ? _collisionMasks[static_cast<size_t>(layer)] : 0u;
}

void Physics2DSystem::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= LayerMask::LayerCount) {
        Debug::LogError("SetLayerCollisionMask: there is no layer " + std::to_string(layer));
        return;
    }
    // All 32 bits are gone through, so the whole row is replaced, and its mirror entries with it.
    // For layer 3 with mask 1, layer 3 keeps only layer 0, and bit 3 is cleared in every row but
    // that of layer 0.
    for (int other = 0; other < LayerMask::LayerCount; ++other) {
        bool collide = (mask & LayerMask::Bit(other)) != 0;
        auto assign = [&](int from, int to) {
            uint32_t& m = _collisionMasks[static_cast<size_t>(from)];
            m = collide ? m | LayerMask::Bit(to) : m & ~LayerMask::Bit(to);
        };
        assign(layer, other);
        assign(other, layer);
    }
    RefilterAll();
}

void Physics2DSystem::RefilterAll() {
    _colliders.ForEach([](Collider2D& collider) {
        for (b2Fixture* fixture : collider._live.fixtures) fixture->Refilter();
    });
}

bool Physics2DSystem::ShouldCollide(b2Fixture& a, b2Fixture& b) const {
    const Collider2D* ca = _colliders.Find(a.GetUserData().pointer);
    const Collider2D* cb = _colliders.Find(b.GetUserData().pointer);
    // This replaces Box2D's own filter, so category, mask and group bits have no say; a fixture
    // without a known collider collides with everything.
    if (!ca || !cb) return true;
    return LayersCollide(ca->_live.layer, cb->_live.layer);
}

void Physics2DSystem::OnContact(b2Contact& contact, bool begin) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    bool sa = fa->IsSensor(), sb = fb->IsSensor();
    if (!sa && !sb) return;
    uintptr_t ha = fa->GetUserData().pointer, hb = fb->GetUserData().pointer;
    Collider2D* ca = _colliders.Find(ha);
    Collider2D* cb = _colliders.Find(hb);
    if (!ca || !cb) return;
    if (begin) {
        _triggers.Begin(*ca, ha, sa, *cb, hb, sb);
    } else {
        _triggers.End(*ca, ha, sa, *cb, hb, sb);
    }
}

void Physics2DSystem::OnJointLost(b2Joint& joint) {
    if (Joint2D* component = _joints.Find(joint.GetUserData().pointer)) component->JointLost();
}

void Physics2DSystem::OnFixtureLost(b2Fixture& fixture) {
    if (Collider2D* collider = _colliders.Find(fixture.GetUserData().pointer))
        collider->FixtureLost(&fixture);
}

void Physics2DSystem::AddBody(Rigidbody2D& body) {
    body._live.listIndex = static_cast<int>(_bodies.size());
    _bodies.push_back(&body);
}

// Fills the gap with the last body, so removal takes constant time but the list keeps no order:
// taking B from A, B, C leaves A, C with C at index 1. Setting -1 comes last because the removed
// body may itself be the last one.
void Physics2DSystem::RemoveBody(Rigidbody2D& body) {
    int index = body._live.listIndex;
    if (index < 0) return;
    Rigidbody2D* last = _bodies.back();
    _bodies[static_cast<size_t>(index)] = last;
    last->_live.listIndex = index;
    _bodies.pop_back();
    body._live.listIndex = -1;
}

void Physics2DSystem::QueueCollider(Collider2D& collider) {
    if (collider._live.queued) return;
    collider._live.queued = true;
    _queuedColliders.emplace_back(&collider);
}

void Physics2DSystem::QueueJoint(Joint2D& joint) {
    if (joint._live.queued) return;
    joint._live.queued = true;
    _queuedJoints.emplace_back(&joint);
}

// The queue is swapped out first, because a joint that still lacks a body is queued again during
// the loop. It lands in the fresh queue and waits for the next call instead of being retried at
// once.
void Physics2DSystem::RetryJoints() {
    if (_queuedJoints.empty()) return;
    std::vector<Ref<Joint2D>> queued;
    queued.swap(_queuedJoints);
    for (auto& ref : queued) {
        Joint2D* joint = ref.Get();
        if (!joint) continue;
        joint->_live.queued = false;
        if (joint->_live.joint || !joint->_live.handle) continue;
        if (!joint->TryCreate()) QueueJoint(*joint);
    }
}

void Physics2DSystem::ReanchorJoints(b2Body& body) {
    // Handles first: re-making a joint changes the body's joint list.
    std::vector<uintptr_t> handles;
    for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
        if (uintptr_t handle = edge->joint->GetUserData().pointer) handles.push_back(handle);
    }
    for (uintptr_t handle : handles) {
        Joint2D* joint = _joints.Find(handle);
        if (joint && joint->AutoConfigureConnectedAnchor()) joint->Rebuild(Joint2D::AnchorRule::Auto);
    }
}

// Moves the body to its transform when that was placed from outside. A raised flag alone is not
// enough: a change that leaves x, y and the angle as they were, such as one in z, causes no
// teleport.
void Physics2DSystem::PullPose(Rigidbody2D& body) {
    Transform& transform = body.GetTransform();
    if (!body._live.body || !transform.HasChanged()) return;
    Vector3 p = transform.Position();
    float angle = transform.WorldAngle() * Mathf::Deg2Rad;
    b2Body* b = body._live.body;
    // Compare turns, not raw angles: the body's angle keeps counting past a full turn.
    float turn = std::remainder(b->GetAngle() - angle, 2.0f * Mathf::PI);
    // A body at 370 degrees and a transform at 10 differ by a full turn, so turn is about 0. The
    // angle gets a tolerance because it is rounded on its way through the rotation; the position
    // must match exactly.
    if (b->GetPosition() == b2Vec2(p.x, p.y) && std::fabs(turn) < 1e-6f) return;
    body.Teleport({p.x, p.y}, angle, true);
}

// The order matters: colliders are built and synced first, while the change flags still stand,
// then bodies take their transforms' poses and the flags are cleared. Joints come last, since
// their automatic anchors are worked out from where the bodies stand.
void Physics2DSystem::SyncTransforms() {
    if (!_queuedColliders.empty()) {
        std::vector<Ref<Collider2D>> queued;
        queued.swap(_queuedColliders);
        for (auto& ref : queued) {
            Collider2D* collider = ref.Get();
            if (!collider) continue;
            collider->_live.queued = false;
            if (!collider->_live.body) collider->Rebuild();
        }
    }
    _colliders.ForEach([](Collider2D& collider) { collider.SyncWithTransform(); });
    for (Rigidbody2D* body : _bodies) {
        PullPose(*body);
        body->GetTransform().SetHasChanged(false);
    }
    RetryJoints();
}

void Physics2DSystem::QueueMove(Rigidbody2D& body) {
    _moves.emplace_back(&body);
}

void Physics2DSystem::ApplyMoves(float dt) {
    _moved.clear();
    std::vector<Ref<Rigidbody2D>> moves;
    moves.swap(_moves);
    for (auto& ref : moves) {
        Rigidbody2D* component = ref.Get();
        if (!component) continue;
        auto& live = component->_live;
        // The requests are used up even if the body is missing or dt is 0, so they do not carry
        // over to a later step.
        bool move = std::exchange(live.movePending, false);
        bool rotate = std::exchange(live.rotatePending, false);
        b2Body* body = live.body;
        if (!body || dt <= 0.0f) continue;
        b2Vec2 target = move ? ToB2(live.moveTarget) : body->GetPosition();
        float angle = rotate ? live.rotateTarget : body->GetAngle();
        if (body->GetType() == b2_staticBody) {
            body->SetTransform(target, angle);
            continue;
        }
        // Box2D caps how far a body travels in one step; a longer move is a teleport.
        if (b2Distance(target, body->GetPosition()) > 0.9f * b2_maxTranslation ||
            std::fabs(angle - body->GetAngle()) > 0.9f * b2_maxRotation) {
            component->Teleport(FromB2(target), angle, false);
            continue;
        }
        // Travel there within the step, meeting what is in the way; the old velocity comes back afterwards.
        b2Vec2 v = body->GetLinearVelocity();
        _moved.push_back({component, v.x, v.y, body->GetAngularVelocity()});
        // A target 0.1 away with a dt of 0.02 needs a velocity of 5. When only a turn was asked
        // for, the linear velocity stays and the body travels on as before.
        if (move) body->SetLinearVelocity((1.0f / dt) * (target - body->GetPosition()));
        if (rotate) body->SetAngularVelocity((angle - body->GetAngle()) / dt);
        // Box2D wakes a body only for a velocity other than zero, and a move to its present place
        // gives zero.
        body->SetAwake(true);
    }
}

// Both velocities go back to their values from before the step, so what gravity or contacts did to
// them in it is not kept.
void Physics2DSystem::EndMoves() {
    for (const SavedVelocity& saved : _moved) {
        Rigidbody2D* component = saved.body.Get();
        if (!component || !component->_live.body) continue;
        component->_live.body->SetLinearVelocity({saved.vx, saved.vy});
        component->_live.body->SetAngularVelocity(saved.angular);
    }
    _moved.clear();
}

namespace {

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

// Half the angle goes in, as quaternions need: a quarter turn gives about 0.707 for both z and w.
Quaternion TurnZ(float radians) {
    return {0.0f, 0.0f, std::sin(0.5f * radians), std::cos(0.5f * radians)};
}

}  // namespace

void Physics2DSystem::WriteBackPoses() {
    _nested.clear();
    for (Rigidbody2D* component : _bodies) {
        b2Body* body = component->_live.body;
        if (body->GetType() == b2_staticBody || !body->IsAwake() || !body->IsEnabled()) continue;
        Transform& transform = component->GetTransform();
        if (transform.Parent()) {
            _nested.push_back(component);
            continue;
        }
        // Without a parent the local pose is the world pose. z is kept, as the simulation knows
        // only x and y; the flag is cleared so that the next sync does not take this write for a
        // move from outside.
        const b2Vec2& p = body->GetPosition();
        transform.SetLocalPosition({p.x, p.y, transform.LocalPosition().z});
        transform.SetLocalRotation(TurnZ(body->GetAngle()));
        transform.SetHasChanged(false);
    }
    if (_nested.empty()) return;
    // Parents first, so a body below another is placed after the one above it moved.
    std::stable_sort(_nested.begin(), _nested.end(), [](Rigidbody2D* a, Rigidbody2D* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    for (Rigidbody2D* component : _nested) {
        b2Body* body = component->_live.body;
        Transform& transform = component->GetTransform();
        const b2Vec2& p = body->GetPosition();
        transform.SetPosition({p.x, p.y, transform.Position().z});
        transform.SetRotation(TurnZ(body->GetAngle()));
    }
    // Done in a pass of its own, so a flag raised on one transform while another is placed is
    // cleared too.
    for (Rigidbody2D* component : _nested) component->GetTransform().SetHasChanged(false);
}

void Physics2DSystem::OnPhysicsStep(float fixedDeltaTime) {
    SyncTransforms();
    ApplyMoves(fixedDeltaTime);
    _world->Step(fixedDeltaTime, VelocityIterations, PositionIterations);
    EndMoves();
    WriteBackPoses();
}

void Physics2DSystem::OnAfterPhysicsStep() {
    // Box2D locks its world during a step; delivering afterwards lets handlers create and destroy
    // bodies.
    _triggers.Deliver();
}

}  // namespace engine

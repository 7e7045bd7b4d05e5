/*
 * Keeps one Box2D joint matched to the component's settings. Setters and OnEnable go through
 * Rebuild, which calls TryCreate and queues the joint with the physics system when a body is not
 * there yet. A nonzero handle marks the joint as registered, and nothing is built without it. The
 * derived class supplies the joint type in CreateJoint.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

// Does OnDisable's work for a joint destroyed while still registered. The system is looked up with
// Find because it may already be gone.
Joint2D::~Joint2D() {
    if (_live.handle) {
        if (Physics2DSystem* system = Physics2DSystem::Find()) {
            DestroyJoint();
            system->RemoveJoint(_live.handle);
        }
    }
}

Rigidbody2D* Joint2D::AttachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    _connectedBody = body;
    Rebuild(AnchorRule::Auto);
}

void Joint2D::SetEnableCollision(bool enable) {
    _enableCollision = enable;
    Rebuild(AnchorRule::Keep);
}

void Joint2D::SetAnchor(Vector2 anchor) {
    _anchor = anchor;
    Rebuild(AnchorRule::Auto);
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    _connectedAnchor = anchor;
    Rebuild(AnchorRule::Explicit);
}

// Switching this off leaves the live joint and its current connected anchor as they are.
void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    _autoConfigureConnectedAnchor = autoConfigure;
    if (autoConfigure) Rebuild(AnchorRule::Auto);
}

void Joint2D::Awake() {
    // A joint needs a body of its own.
    if (!GetComponent<Rigidbody2D>()) GetGameObject().AddComponent<Rigidbody2D>();
}

void Joint2D::OnEnable() {
    // The handle must come first: Rebuild returns early without it, and FillDefinition stores it
    // in the joint.
    _live.handle = Physics2DSystem::Require().AddJoint(*this);
    Rebuild(AnchorRule::Auto);
}

void Joint2D::OnDisable() {
    if (!_live.handle) return;
    DestroyJoint();
    if (Physics2DSystem* system = Physics2DSystem::Find()) system->RemoveJoint(_live.handle);
    _live.handle = 0;
}

void Joint2D::FillDefinition(b2JointDef& definition, b2Body& connected, b2Body& own) const {
    definition.bodyA = &connected;
    definition.bodyB = &own;
    definition.collideConnected = _enableCollision;
    definition.userData.pointer = _live.handle;
}

// The rule is kept in _live.autoConfigure, so a queued retry still follows it. Keep leaves the
// flag as it was.
void Joint2D::Rebuild(AnchorRule rule) {
    if (rule == AnchorRule::Auto) _live.autoConfigure = true;
    if (rule == AnchorRule::Explicit) _live.autoConfigure = false;
    if (!_live.handle) return;
    if (!TryCreate()) Physics2DSystem::Require().QueueJoint(*this);
}

// True means there is nothing left to wait for, even if no joint was made; false means a body is
// missing and a later try may succeed.
bool Joint2D::TryCreate() {
    DestroyJoint();
    if (!_live.handle || !IsActiveAndEnabled()) return true;
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own || !own->_live.body) return false;
    Rigidbody2D* connected = _connectedBody.Get();
    if (connected == own) {
        Debug::LogError("Joint2D on \"" + GetGameObject().Name() +
                        "\" is connected to its own body; it does nothing");
        return true;
    }
    if (connected && !connected->_live.body) return false;

    Physics2DSystem& system = Physics2DSystem::Require();
    system.PullPose(*own);
    if (connected) system.PullPose(*connected);
    Vector2 worldAnchor = XY(GetTransform().TransformPoint({_anchor.x, _anchor.y, 0.0f}));
    // Puts the connected anchor at the same world point as the own one. With no connected body, an
    // unrotated, unscaled object at (3, 1) and anchor (0, 0.5), it becomes (3, 1.5).
    if (_autoConfigureConnectedAnchor && _live.autoConfigure) {
        _connectedAnchor =
            connected
                ? XY(connected->GetTransform().InverseTransformPoint({worldAnchor.x, worldAnchor.y, 0.0f}))
                : worldAnchor;
    }
    // Used up once, so a later rebuild with Keep does not move the anchor.
    _live.autoConfigure = false;
    Vector2 worldConnected =
        connected
            ? XY(connected->GetTransform().TransformPoint({_connectedAnchor.x, _connectedAnchor.y, 0.0f}))
            : _connectedAnchor;
    b2Body& ownBody = *own->_live.body;
    b2Body& connectedBody = connected ? *connected->_live.body : system.Ground();
    // Anchors reach Box2D by way of world space because transforms carry scale and Box2D bodies do
    // not.
    _live.joint =
        CreateJoint(system.World(), connectedBody, ownBody, connectedBody.GetLocalPoint(ToB2(worldConnected)),
                    ownBody.GetLocalPoint(ToB2(worldAnchor)));
    return true;
}

void Joint2D::DestroyJoint() {
    if (!_live.joint) return;
    if (Physics2DSystem* system = Physics2DSystem::Find()) system->World().DestroyJoint(_live.joint);
    _live.joint = nullptr;
}

// Only forgets the pointer, without asking Box2D to destroy the joint. The replacement is queued,
// and works out its connected anchor afresh if auto-configuring is on.
void Joint2D::JointLost() {
    _live.joint = nullptr;
    _live.autoConfigure = true;
    if (Physics2DSystem* system = Physics2DSystem::Find()) system->QueueJoint(*this);
}

}  // namespace engine

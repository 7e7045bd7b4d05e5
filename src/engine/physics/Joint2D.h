#pragma once

#include <cstdint>

#include <box2d/b2_math.h>

#include "engine/math/Vector2.h"
#include "engine/physics/NotCopied.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class b2Body;
class b2Joint;
class b2JointDef;
class b2World;

namespace engine {

class Rigidbody2D;

// Base of the joints. A joint ties the Rigidbody2D on its own object (added when missing) to a connected
// body, or to a fixed point of the world when there is none (or the connected body was destroyed). It acts
// while it is enabled on an active object and both bodies are in the world; until then it waits.
// Anchor is in the own object's local space. ConnectedAnchor is in the connected object's local space, or a
// world point without a connected body. With AutoConfigureConnectedAnchor the connected anchor is worked out
// whenever the joint is made (enabling, a new connected body or anchor) and whenever one of its bodies is
// placed from outside the simulation (its transform moved, SetPosition), so that both anchors meet where the
// bodies stand; setting ConnectedAnchor afterwards places it explicitly.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* AttachedRigidbody() const;
    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // Whether the two bodies still collide with each other.
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    // Whether the joint acts now.
    bool IsInWorld() const { return _live.joint != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint2D() = default;
    Joint2D(const Joint2D&) = default;

    // Makes the Box2D joint. Body A is the connected body (or the world's ground), body B the own body;
    // the anchors are in those bodies' local space.
    virtual b2Joint* CreateJoint(b2World& world, b2Body& connected, b2Body& own, b2Vec2 connectedAnchor,
                                 b2Vec2 ownAnchor) = 0;
    // The shared settings of every joint definition.
    void FillDefinition(b2JointDef& definition, b2Body& connected, b2Body& own) const;
    b2Joint* LiveJoint() const { return _live.joint; }
    enum class AnchorRule { Keep, Auto, Explicit };
    // Makes the joint again (after a change a live joint cannot take); the rule says whether the connected
    // anchor is to be worked out again.
    void Rebuild(AnchorRule rule);

private:
    friend class Physics2DSystem;

    struct Live {
        b2Joint* joint = nullptr;
        uintptr_t handle = 0;
        bool autoConfigure = true;  // work the connected anchor out at the next making
        bool queued = false;
    };

    // False while a body is missing.
    bool TryCreate();
    void DestroyJoint();
    // Box2D destroyed the joint with one of its bodies.
    void JointLost();

    Ref<Rigidbody2D> _connectedBody;
    bool _enableCollision = false;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    NotCopied<Live> _live;
};

}  // namespace engine

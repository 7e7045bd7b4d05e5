/*
 * Keeps a collider's Box2D fixtures in step with the component. Enabling registers it with the
 * physics system for a handle; Rebuild then puts the fixtures on the nearest Rigidbody2D in the
 * world, from the object upwards, or on a static body of its own. Changes of geometry, trigger
 * flag or density rebuild, while friction and bounciness are written into the existing fixtures.
 * SyncWithTransform rebuilds only when the body or the placement relative to it has changed. The
 * handle in each fixture's user data ties contacts back to their collider.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include <box2d/box2d.h>

#include "engine/math/Mathf.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/ContactReader.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeTests.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Scale is left out because a Box2D body has only position and angle; scale has to go into the
// shapes.
Matrix2D PoseOf(const Transform& transform) {
    Vector3 p = transform.Position();
    return Matrix2D::Trs({p.x, p.y}, transform.WorldAngle() * Mathf::Deg2Rad, {1.0f, 1.0f});
}

// Absorbs the rounding of a recomputed relative matrix, so a collider carried along by its body is
// not rebuilt for it.
bool NearlyEqual(const Matrix2D& a, const Matrix2D& b) {
    constexpr float e = 1e-5f;
    return std::fabs(a.a - b.a) < e && std::fabs(a.b - b.b) < e && std::fabs(a.c - b.c) < e &&
           std::fabs(a.d - b.d) < e && std::fabs(a.tx - b.tx) < e && std::fabs(a.ty - b.ty) < e;
}

}  // namespace

Collider2D::~Collider2D() {
    // OnDisable zeroes the handle, so this cleans up only a collider destroyed while still
    // registered.
    if (_live.handle) {
        if (Physics2DSystem* system = Physics2DSystem::Find()) {
            DestroyFixtures();
            system->RemoveCollider(_live.handle);
        }
    }
}

void Collider2D::OnEnable() {
    // The handle has to be set before Rebuild, which builds nothing without one and writes it into
    // the fixtures.
    _live.handle = Physics2DSystem::Require().AddCollider(*this);
    Rebuild();
}

void Collider2D::OnDisable() {
    if (!_live.handle) return;
    DestroyFixtures();
    if (Physics2DSystem* system = Physics2DSystem::Find()) system->RemoveCollider(_live.handle);
    _live.handle = 0;
}

void Collider2D::SetIsTrigger(bool trigger) {
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetDensity(float density) {
    _density = std::max(density, 0.0f);
    // The rebuild also brings the new density into an attached body's mass, through ApplyMass.
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    _friction = std::max(friction, 0.0f);
    for (b2Fixture* fixture : _live.fixtures) fixture->SetFriction(_friction);
}

void Collider2D::SetBounciness(float bounciness) {
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    for (b2Fixture* fixture : _live.fixtures) fixture->SetRestitution(_bounciness);
}

void Collider2D::ShapeChanged() {
    if (_live.handle) Rebuild();
}

Rigidbody2D* Collider2D::FindBody() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        // A body that is not in the world is passed over, so the fixtures may land on one further
        // up.
        if (Rigidbody2D* body = t->GetGameObject().GetComponent<Rigidbody2D>(); body && body->IsInWorld())
            return body;
    }
    return nullptr;
}

Matrix2D Collider2D::ToBodySpace(const Rigidbody2D* body) const {
    const Transform& own = GetTransform();
    // The inverse pose removes position and angle but not scale: a collider scaled by 2 on its
    // body's own object gives a plain scale by 2.
    return PoseOf(body ? body->GetTransform() : own).Inverse() * own.WorldMatrix();
}

void Collider2D::Rebuild() {
    DestroyFixtures();
    // Checked after the old fixtures are gone, so a rebuild of an inactive collider just leaves it
    // without any.
    if (!_live.handle || !IsActiveAndEnabled()) return;
    Physics2DSystem& system = Physics2DSystem::Require();
    Rigidbody2D* attached = FindBody();
    const Transform& transform = GetTransform();
    b2Body* body;
    if (attached) {
        body = attached->_live.body;
        attached->AttachCollider(*this);
        _live.attached = attached;
    } else {
        // A default b2BodyDef describes a static body.
        b2BodyDef definition;
        Vector3 p = transform.Position();
        definition.position.Set(p.x, p.y);
        definition.angle = transform.WorldAngle() * Mathf::Deg2Rad;
        body = _live.ownStatic = system.World().CreateBody(&definition);
    }
    _live.body = body;
    // Kept so that SyncWithTransform can tell whether the shapes still fit.
    _live.built = ToBodySpace(attached);
    _live.layer = GetGameObject().Layer();

    ColliderShapes shapes(_live.built);
    BuildShapes(shapes);
    if (shapes.SkippedPieces() > 0 && shapes.RadiusScale() > 0.0f) {
        Debug::LogWarning(DescribeComponent(*this) + ": " + std::to_string(shapes.SkippedPieces()) +
                          " piece(s) of its shape are too small or degenerate and were left out");
    }
    for (const ColliderShapes::Shape& shape : shapes.Shapes()) {
        b2FixtureDef definition;
        // CreateFixture clones the shape, so this pointer into the local shapes object need not
        // outlive the call.
        definition.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, shape);
        definition.density = _density;
        definition.friction = _friction;
        definition.restitution = _bounciness;
        definition.isSensor = _isTrigger;
        definition.userData.pointer = _live.handle;
        _live.fixtures.push_back(body->CreateFixture(&definition));
    }
    if (attached) attached->ApplyMass();
}

void Collider2D::DestroyFixtures() {
    if (!_live.body) return;
    for (b2Fixture* fixture : _live.fixtures) _live.body->DestroyFixture(fixture);
    _live.fixtures.clear();
    if (_live.ownStatic) _live.ownStatic->GetWorld()->DestroyBody(_live.ownStatic);
    _live.ownStatic = nullptr;
    _live.body = nullptr;
    // The link is cleared before the body is told, so the collider already counts as detached
    // during these calls.
    if (Rigidbody2D* attached = std::exchange(_live.attached, nullptr)) {
        attached->DetachCollider(*this);
        attached->ApplyMass();
    }
}

// Unlike DestroyFixtures, this does not call back into the rigidbody; it drops the fixtures and
// queues the collider with the system. The Box2D body must still exist, as the fixtures are
// destroyed through it.
void Collider2D::LeaveBody() {
    for (b2Fixture* fixture : _live.fixtures) _live.body->DestroyFixture(fixture);
    _live.fixtures.clear();
    _live.body = nullptr;
    _live.attached = nullptr;
    if (Physics2DSystem* system = Physics2DSystem::Find()) system->QueueCollider(*this);
}

void Collider2D::FixtureLost(b2Fixture* fixture) {
    // Only forgets the pointer, so that DestroyFixtures does not later touch a fixture that is
    // gone.
    std::erase(_live.fixtures, fixture);
}

void Collider2D::SyncWithTransform() {
    if (!_live.body) return;
    Transform& transform = GetTransform();
    if (transform.HasChanged()) {
        Rigidbody2D* attached = FindBody();
        if (attached != _live.attached || !NearlyEqual(ToBodySpace(attached), _live.built)) {
            Rebuild();
            return;
        }
        // With no rigidbody the built matrix holds no position or angle, so moving or turning gets
        // past the check above and the static body is simply moved with its fixtures kept.
        if (_live.ownStatic) {
            Vector3 p = transform.Position();
            _live.ownStatic->SetTransform({p.x, p.y}, transform.WorldAngle() * Mathf::Deg2Rad);
        }
        // A body's own transform is left for the body to read.
        if (!attached || &attached->GetTransform() != &transform) transform.SetHasChanged(false);
    }
    int layer = GetGameObject().Layer();
    if (layer != _live.layer) {
        _live.layer = layer;
        // Box2D does not reconsider existing contacts by itself; Refilter makes it decide again
        // which pairs may collide.
        for (b2Fixture* fixture : _live.fixtures) fixture->Refilter();
    }
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // Pending transform changes are applied first, so that the test sees current positions.
    if (Physics2DSystem* system = Physics2DSystem::Find()) system->SyncTransforms();
    b2Vec2 p = ToB2(point);
    return std::any_of(_live.fixtures.begin(), _live.fixtures.end(), [&](const b2Fixture* f) {
        return f->GetBody()->IsEnabled() && FixtureContains(*f, p);
    });
}

int Collider2D::GetContacts(std::span<ContactPoint2D> contacts) const {
    if (!_live.body) return 0;
    return ContactReader::Read(*_live.body, this, contacts);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    if (!_live.body) return false;
    // The list covers the whole body, including fixtures of other colliders on it, so both handles
    // are compared. Either may be fixture A. Contacts whose bounding boxes merely overlap are not
    // touching and are skipped.
    for (b2ContactEdge* edge = _live.body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        uintptr_t a = contact->GetFixtureA()->GetUserData().pointer;
        uintptr_t b = contact->GetFixtureB()->GetUserData().pointer;
        if ((a == _live.handle && b == other._live.handle) ||
            (b == _live.handle && a == other._live.handle)) {
            return true;
        }
    }
    return false;
}

Rect Collider2D::Bounds() const {
    // Without fixtures the result is an empty rectangle at the object's position, offset not
    // included.
    if (_live.fixtures.empty()) {
        Vector3 p = GetTransform().Position();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    const b2Transform& xf = _live.body->GetTransform();
    b2AABB box;
    // A new b2AABB is uninitialised, so it is seeded with a real box before others are combined
    // into it.
    _live.fixtures.front()->GetShape()->ComputeAABB(&box, xf, 0);
    for (const b2Fixture* fixture : _live.fixtures) {
        const b2Shape* shape = fixture->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB piece;
            shape->ComputeAABB(&piece, xf, child);
            box.Combine(piece);
        }
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine

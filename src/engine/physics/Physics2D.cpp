/*
 * Answers point, circle and ray queries against the Box2D world and passes settings on to the
 * current Physics2DSystem. A query first syncs moved transforms, then lets Box2D gather candidate
 * fixtures by bounding box or segment, filters them by handle, trigger setting and layer mask, and
 * reduces them to one entry per collider in a fixed order. ColliderQuery::Accept is the filter
 * shared by overlaps and rays. The public functions that return a single result or fill a buffer
 * run the full query and take from the front of the sorted list.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Fixtures whose AABB meets a box, turned into the colliders that pass the mask and the trigger setting.
class ColliderQuery final : public b2QueryCallback {
public:
    using Test = bool (*)(const b2Fixture&, const void* context);

    ColliderQuery(const Physics2DSystem& system, uint32_t mask, Test test, const void* context)
        : _system(system), _mask(mask), _test(test), _context(context) {}

    // Box2D compares enlarged bounding boxes, so a reported fixture may still miss the shape;
    // _test decides on the real geometry. Returning true keeps the query going to the next
    // fixture.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = Accept(_system, *fixture, _mask);
        if (collider && _test(*fixture, _context)) found.push_back(collider);
        return true;
    }

    // Null means the fixture does not count. The layer is read from the object at the time of the
    // query, whereas contact filtering in Physics2DSystem uses the layer stored with the collider.
    static Collider2D* Accept(const Physics2DSystem& system, b2Fixture& fixture, uint32_t mask) {
        Collider2D* collider = system.ColliderByHandle(fixture.GetUserData().pointer);
        if (!collider) return nullptr;
        if (fixture.IsSensor() && !system.QueriesHitTriggers()) return nullptr;
        if ((mask & LayerMask::Bit(collider->GetGameObject().Layer())) == 0) return nullptr;
        return collider;
    }

    // Oldest first, each collider once.
    std::vector<Collider2D*> Sorted() {
        std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) {
            return a->GetInstanceID() < b->GetInstanceID();
        });
        // A collider with several fixtures can be found once for each; the sort has put the
        // repeats side by side, which unique needs. The list is then moved out, so this is called
        // once per query.
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return std::move(found);
    }

    std::vector<Collider2D*> found;

private:
    const Physics2DSystem& _system;
    uint32_t _mask;
    Test _test;
    const void* _context;
};

struct Disc {
    b2Vec2 center;
    float radius;
};

std::vector<Collider2D*> PointQuery(Physics2DSystem& system, Vector2 point, uint32_t mask) {
    system.SyncTransforms();
    b2Vec2 p = ToB2(point);
    ColliderQuery query(
        system, mask,
        [](const b2Fixture& f, const void* c) { return FixtureContains(f, *static_cast<const b2Vec2*>(c)); },
        &p);
    const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
    system.World().QueryAABB(&query, {p - margin, p + margin});
    return query.Sorted();
}

std::vector<Collider2D*> CircleQuery(Physics2DSystem& system, Vector2 center, float radius, uint32_t mask) {
    system.SyncTransforms();
    // Written as a negation so that NaN is refused along with negative radii; a radius of 0 goes
    // through.
    if (!(radius >= 0.0f)) return {};
    Disc disc{ToB2(center), radius};
    ColliderQuery query(
        system, mask,
        [](const b2Fixture& f, const void* c) {
            const Disc& d = *static_cast<const Disc*>(c);
            return FixtureOverlapsCircle(f, d.center, d.radius);
        },
        &disc);
    const b2Vec2 extent(radius, radius);
    system.World().QueryAABB(&query, {disc.center - extent, disc.center + extent});
    return query.Sorted();
}

// Collects every fixture the segment meets (Box2D reports only those it enters from outside).
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(const Physics2DSystem& system, uint32_t mask) : _system(system), _mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = ColliderQuery::Accept(_system, *fixture, _mask);
        // -1 makes Box2D pass over this fixture as if it were not there, while the 1 below leaves
        // the ray at full length. Returning the fraction would cut the ray there and lose farther
        // hits.
        if (!collider) return -1.0f;
        hits.push_back({collider, point, normal, fraction});
        return 1.0f;
    }

    struct Hit {
        Collider2D* collider;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };
    std::vector<Hit> hits;

private:
    const Physics2DSystem& _system;
    uint32_t _mask;
};

// How far from the origin the last fixture in the world reaches: the length an unbounded ray needs.
float Reach(b2World& world, b2Vec2 origin) {
    float reach = 0.0f;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // A disabled body has no proxies in the broad phase, so its fixtures have no box to ask
        // for.
        if (!body->IsEnabled()) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                const b2AABB& box = fixture->GetAABB(child);
                // The farther side on each axis gives the box's farthest corner: from (0, 0), a
                // box from (2, -1) to (4, 3) gives dx 4, dy 3 and a reach of 5.
                float dx =
                    std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
                float dy =
                    std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
                reach = std::max(reach, std::sqrt(dx * dx + dy * dy));
            }
        }
    }
    // The extra unit puts the ray's end beyond the last box and keeps its length above zero in an
    // empty world.
    return reach + 1.0f;
}

// Gathers colliders around the origin first, then those the segment meets, and merges them so that
// each collider keeps its nearest hit. Sorting comes last, because Box2D reports fixtures in no
// particular order.
std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    Physics2DSystem& system = Physics2DSystem::Require();
    system.SyncTransforms();
    float length = direction.Magnitude();
    // The negated tests turn away NaN too; an infinite distance passes and is handled as
    // unbounded.
    if (!(length > 0.0f) || !(distance >= 0.0f)) return {};
    Vector2 unit = direction / length;
    const bool bounded = std::isfinite(distance);
    struct Found {
        RaycastHit2D hit;
        uint64_t id;
    };
    std::vector<Found> found;

    if (system.QueriesStartInColliders()) {
        // Box2D does not report a shape the ray starts inside, so these come from a point query.
        // At distance 0 they win over any later piece of the same collider.
        for (Collider2D* inside : PointQuery(system, origin, mask)) {
            found.push_back({RaycastHit2D(*inside, origin, -unit, 0.0f, 0.0f), inside->GetInstanceID()});
        }
    }
    b2Vec2 from = ToB2(origin);
    float reach = bounded ? distance : Reach(system.World(), from);
    // With a distance of 0 only the colliders at the origin remain; Box2D must not be given a ray
    // without length.
    if (reach > 0.0f) {
        RayCollector collector(system, mask);
        system.World().RayCast(&collector, from, from + reach * ToB2(unit));
        for (const RayCollector::Hit& h : collector.hits) {
            float d = h.fraction * reach;
            auto same = std::find_if(found.begin(), found.end(),
                                     [&](const Found& f) { return f.hit.Collider() == h.collider; });
            if (same != found.end()) {
                if (same->hit.Distance() <= d)
                    continue;  // an earlier piece of the same collider, or the origin
                // A nearer piece replaces the hit held so far: a collider met at 5 and then at 3
                // ends up with 3.
                found.erase(same);
            }
            found.push_back({RaycastHit2D(*h.collider, FromB2(h.point), FromB2(h.normal), d,
                                          bounded ? d / distance : 0.0f),
                             h.collider->GetInstanceID()});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.hit.Distance() != b.hit.Distance()) return a.hit.Distance() < b.hit.Distance();
        return a.id < b.id;
    });
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (Found& f : found) hits.push_back(std::move(f.hit));
    return hits;
}

}  // namespace

Vector2 Physics2D::Gravity() {
    return Physics2DSystem::Require().Gravity();
}
void Physics2D::SetGravity(Vector2 gravity) {
    Physics2DSystem::Require().SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Physics2DSystem::Require().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !Physics2DSystem::Require().LayersCollide(layerA, layerB);
}
uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return Physics2DSystem::Require().LayerCollisionMask(layer);
}
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
    Physics2DSystem::Require().SetLayerCollisionMask(layer, mask);
}
bool Physics2D::QueriesHitTriggers() {
    return Physics2DSystem::Require().QueriesHitTriggers();
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    Physics2DSystem::Require().SetQueriesHitTriggers(hit);
}
bool Physics2D::QueriesStartInColliders() {
    return Physics2DSystem::Require().QueriesStartInColliders();
}
void Physics2D::SetQueriesStartInColliders(bool start) {
    Physics2DSystem::Require().SetQueriesStartInColliders(start);
}
void Physics2D::SyncTransforms() {
    Physics2DSystem::Require().SyncTransforms();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    std::vector<Collider2D*> all = PointQuery(Physics2DSystem::Require(), point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return PointQuery(Physics2DSystem::Require(), point, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    return CircleQuery(Physics2DSystem::Require(), center, radius, layerMask);
}

int Physics2D::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                             uint32_t layerMask) {
    std::vector<Collider2D*> all = CircleQuery(Physics2DSystem::Require(), center, radius, layerMask);
    // The list is complete before it is cut: with five colliders and room for three, the three
    // oldest are written and 3 is returned.
    size_t count = std::min(all.size(), results.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits = CastRay(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D() : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
    return CastRay(origin, direction, distance, layerMask);
}

}  // namespace engine

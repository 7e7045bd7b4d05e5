/*
 * Answers point and disc queries against a fixture, with the point or center in world space.
 * Box2D's TestPoint ignores a polygon's radius and is false for edges and chains, so
 * FixtureContains adds a distance check against the shape's core. The disc test leaves radii to
 * b2TestOverlap.
 */
#include "engine/physics/ShapeTests.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace engine {

namespace {

// Distance from the point to the shape's core (before its radius), over every child.
float CoreDistance(const b2Fixture& fixture, b2Vec2 point) {
    const b2Shape* shape = fixture.GetShape();
    b2CircleShape probe;
    probe.m_radius = 0.0f;
    probe.m_p = point;
    float best = b2_maxFloat;
    for (int child = 0; child < shape->GetChildCount(); ++child) {
        b2DistanceInput input;
        input.proxyA.Set(shape, child);
        input.proxyB.Set(&probe, 0);
        // The shape is in body space and needs the body's transform; the probe is already in world
        // space.
        input.transformA = fixture.GetBody()->GetTransform();
        input.transformB.SetIdentity();
        // The result must leave out the radius, since the caller compares it with m_radius itself.
        input.useRadii = false;
        b2SimplexCache cache;
        // b2Distance reads the cache as a starting guess; a count of 0 says there is none.
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        best = b2Min(best, output.distance);
    }
    return best;
}

}  // namespace

bool FixtureContains(const b2Fixture& fixture, b2Vec2 point) {
    const b2Shape* shape = fixture.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle:
            return fixture.TestPoint(point);
        case b2Shape::e_polygon:
            // The default skin radius is Box2D's collision margin, not part of the shape.
            if (shape->m_radius <= b2_polygonRadius) return fixture.TestPoint(point);
            // A point 0.2 outside the core of a polygon with radius 0.25 fails TestPoint but
            // counts as inside.
            return fixture.TestPoint(point) || CoreDistance(fixture, point) <= shape->m_radius;
        default:
            // Lines enclose no area, so only a radius above the default skin lets them contain a
            // point.
            return shape->m_radius > b2_polygonRadius && CoreDistance(fixture, point) <= shape->m_radius;
    }
}

bool FixtureOverlapsCircle(const b2Fixture& fixture, b2Vec2 center, float radius) {
    const b2Shape* shape = fixture.GetShape();
    b2CircleShape disc;
    disc.m_radius = radius;
    disc.m_p = center;
    b2Transform identity;
    identity.SetIdentity();
    for (int child = 0; child < shape->GetChildCount(); ++child) {
        if (b2TestOverlap(shape, child, &disc, 0, fixture.GetBody()->GetTransform(), identity)) return true;
    }
    return false;
}

}  // namespace engine

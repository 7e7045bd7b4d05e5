#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

namespace engine {

// Whether the point lies in the fixture's shape. Edges and rounded polygons count their radius.
bool FixtureContains(const b2Fixture& fixture, b2Vec2 point);
// Whether the fixture's shape and the disc overlap (radii counted).
bool FixtureOverlapsCircle(const b2Fixture& fixture, b2Vec2 center, float radius);

}  // namespace engine

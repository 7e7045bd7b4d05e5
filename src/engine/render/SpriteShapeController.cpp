/*
 * Turns a spline into an outline and fill triangles, and feeds the outline to an edge collider and
 * a line. Refresh rebuilds the geometry when the spline differs from the copy it was last built
 * from, and the accessors call it first, so readers get current data without an explicit update.
 * The version number it raises lets UpdateEdgeLine skip unchanged geometry, while the collider
 * keeps its own spline copy because its automatic update can be switched off.
 */
#include "engine/render/SpriteShapeController.h"

#include <cmath>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Both ends must lack a handle towards this segment, as one curved end is enough to bend it. The
// modulo lets the last segment of a closed spline end at point 0.
bool IsStraight(const Spline& spline, int segment) {
    const int next = (segment + 1) % spline.GetPointCount();
    const bool fromLinear = spline.GetTangentMode(segment) == TangentMode::Linear ||
                            spline.GetRightTangent(segment).XY().SqrMagnitude() == 0.0f;
    const bool toLinear = spline.GetTangentMode(next) == TangentMode::Linear ||
                          spline.GetLeftTangent(next).XY().SqrMagnitude() == 0.0f;
    return fromLinear && toLinear;
}

// Positive when o, a, b turn counter-clockwise, zero when they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a counter-clockwise triangle; points on its border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple polygon, either winding. A polygon that is not simple still gets triangles for
// what can be clipped; the rest is dropped.
std::vector<Vector2> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<Vector2> triangles;
    const size_t n = polygon.size();
    if (n < 3) return triangles;
    // The shoelace sum, twice the signed area. Only its sign matters: a negative one means
    // clockwise, and the ring is then filled in reverse so that the ear tests can assume one
    // winding.
    float area = 0.0f;
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        area += polygon[j].x * polygon[i].y - polygon[i].x * polygon[j].y;
    std::vector<size_t> ring(n);
    for (size_t i = 0; i < n; ++i) ring[i] = area >= 0.0f ? i : n - 1 - i;  // counter-clockwise
    // Counts corners tried in a row without a cut. It is reset by each cut, so the loop ends once
    // no remaining corner can be clipped.
    size_t guard = 0;
    size_t i = 0;
    while (ring.size() > 3 && guard < 2 * ring.size()) {
        const size_t count = ring.size();
        const Vector2 a = polygon[ring[(i + count - 1) % count]];
        const Vector2 b = polygon[ring[i % count]];
        const Vector2 c = polygon[ring[(i + 1) % count]];
        // Reflex corners and corners on a straight line cannot be ears.
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < count; ++k) {
            const Vector2 p = polygon[ring[k]];
            if (k == (i + count - 1) % count || k == i % count || k == (i + 1) % count) continue;
            // Repeated positions would count as lying on the triangle's border and block the ear.
            if (p == a || p == b || p == c) continue;
            ear = !InTriangle(p, a, b, c);
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            // After the removal i already points at the following corner, so it is not advanced.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % count));
            guard = 0;
        } else {
            ++i;
            ++guard;
        }
        if (i >= ring.size()) i = 0;
    }
    if (ring.size() == 3)
        triangles.insert(triangles.end(), {polygon[ring[0]], polygon[ring[1]], polygon[ring[2]]});
    return triangles;
}

}  // namespace

// Switching it on bakes at once if the spline changed in the meantime, without waiting for
// LateUpdate.
void SpriteShapeController::SetAutoUpdateCollider(bool autoUpdate) {
    _autoUpdateCollider = autoUpdate;
    if (autoUpdate && (!_colliderBaked || !(_colliderFrom == _spline))) BakeCollider();
}

void SpriteShapeController::Refresh() const {
    if (_built && _builtFrom == _spline) return;
    _builtFrom = _spline;
    _built = true;
    ++_version;
    _outline.clear();
    const int count = _spline.GetPointCount();
    const int segments = _spline.SegmentCount();
    for (int segment = 0; segment < segments; ++segment) {
        if (IsStraight(_spline, segment)) {
            // Only the start is added, as the next segment contributes the shared point; a
            // straight run needs no samples in between.
            _outline.push_back(_spline.GetPosition(segment).XY());
            continue;
        }
        const int samples = std::max(1, _samplesPerSegment);
        // Stops before the segment's end for the same reason: four samples are taken at 0, 0.25,
        // 0.5 and 0.75.
        for (int s = 0; s < samples; ++s) {
            _outline.push_back(
                _spline.Evaluate(segment, static_cast<float>(s) / static_cast<float>(samples)).XY());
        }
    }
    // An open spline has no following segment to supply its last point. A closed one returns to
    // its first point, which is not repeated.
    if (count > 0 && (_spline.IsOpenEnded() || segments == 0))
        _outline.push_back(_spline.GetPosition(count - 1).XY());
    _triangles = _spline.IsOpenEnded() ? std::vector<Vector2>{} : Triangulate(_outline);
}

const std::vector<Vector2>& SpriteShapeController::Outline() const {
    Refresh();
    return _outline;
}

const std::vector<Vector2>& SpriteShapeController::FillTriangles() const {
    Refresh();
    return _triangles;
}

uint64_t SpriteShapeController::GeometryVersion() const {
    Refresh();
    return _version;
}

// Records the spline before looking up the collider, so LateUpdate does not call again until the
// spline changes.
void SpriteShapeController::BakeCollider() {
    _colliderFrom = _spline;
    _colliderBaked = true;
    EdgeCollider2D* collider = _edgeCollider.Get();
    if (collider == nullptr) return;
    std::vector<Vector2> points = Outline();
    // The outline leaves the closing edge implied, but the collider gets a plain chain of points,
    // so the first one is repeated.
    if (!_spline.IsOpenEnded() && points.size() > 2) points.push_back(points.front());
    if (points.size() >= 2) collider->SetPoints(std::move(points));
}

void SpriteShapeController::UpdateEdgeLine() {
    LineRenderer* line = _edgeLine.Get();
    if (line == nullptr || _edgeLineVersion == GeometryVersion()) return;
    _edgeLineVersion = GeometryVersion();
    std::vector<Vector3> positions;
    for (const Vector2& point : Outline()) positions.push_back({point.x, point.y, 0.0f});
    // Outline points are in the object's own space, so the line has to follow its transform.
    line->SetUseWorldSpace(false);
    line->SetLoop(!_spline.IsOpenEnded());
    line->SetPositions(std::move(positions));
    if (const SpriteShape* shape = _spriteShape.get()) {
        line->SetStartWidth(shape->edgeWidth);
        line->SetEndWidth(shape->edgeWidth);
        line->SetStartColor(shape->edgeColor);
        line->SetEndColor(shape->edgeColor);
    }
}

void SpriteShapeController::LateUpdate() {
    if (_autoUpdateCollider && (!_colliderBaked || !(_colliderFrom == _spline))) BakeCollider();
    UpdateEdgeLine();
    // The edge strip draws with the fill, just above it (it was made after the fill renderer).
    const SpriteShapeRenderer* fill = GetComponent<SpriteShapeRenderer>();
    LineRenderer* edge = _edgeLine.Get();
    if (fill != nullptr && edge != nullptr) {
        if (edge->SortingLayerName() != fill->SortingLayerName())
            edge->SetSortingLayerName(fill->SortingLayerName());
        edge->SetSortingOrder(fill->SortingOrder());
    }
}

}  // namespace engine

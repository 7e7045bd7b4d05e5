#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/path/Spline.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class EdgeCollider2D;
class LineRenderer;

// A piece shaped by a spline (ground, say): the outline sampled from the spline (in the object's space), the
// triangles that fill it when the spline is closed, the edge strip (a line renderer), and an edge collider
// generated from the outline. While the automatic collider update is on, the collider follows every change
// of the spline at the end of the frame's updates (and at once when the update is switched on); switched off,
// the collider stays as generated.
class SpriteShapeController final : public Component {
public:
    SpriteShapeController() = default;
    SpriteShapeController(const SpriteShapeController&) = default;

    engine::Spline& Spline() { return _spline; }
    const engine::Spline& Spline() const { return _spline; }
    const std::shared_ptr<const SpriteShape>& GetSpriteShape() const { return _spriteShape; }

    bool AutoUpdateCollider() const { return _autoUpdateCollider; }
    void SetAutoUpdateCollider(bool autoUpdate);

    // The sampled outline, closing edge not repeated.
    const std::vector<Vector2>& Outline() const;
    // Three points per triangle; empty for an open spline.
    const std::vector<Vector2>& FillTriangles() const;
    // Changes whenever the outline does.
    uint64_t GeometryVersion() const;

    // Regenerates the collider from the spline now, whatever the update switch says.
    void BakeCollider();

    void LateUpdate() override;

    // Editor-set.
    std::shared_ptr<const SpriteShape> _spriteShape;
    Ref<EdgeCollider2D> _edgeCollider;
    Ref<LineRenderer> _edgeLine;
    int _samplesPerSegment = 8;  // for curved segments; straight ones take one
    bool _autoUpdateCollider = true;

private:
    void Refresh() const;
    void UpdateEdgeLine();

    engine::Spline _spline;
    // Derived from _spline; rebuilt when it differs from the spline they were made from.
    mutable engine::Spline _builtFrom;
    mutable bool _built = false;
    mutable uint64_t _version = 0;
    mutable std::vector<Vector2> _outline;
    mutable std::vector<Vector2> _triangles;
    engine::Spline _colliderFrom;
    bool _colliderBaked = false;
    uint64_t _edgeLineVersion = 0;
};

}  // namespace engine

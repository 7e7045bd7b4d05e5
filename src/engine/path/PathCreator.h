#pragma once

#include <cstdint>

#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"
#include "engine/scene/Component.h"

namespace engine {

// A component holding a Bezier path in its object's space, and the path sampled by arc length in world space:
// the sampled path moves with the object. The sampled path is rebuilt when the Bezier path changes (or on
// request) the next time it is asked for.
class PathCreator final : public Component {
public:
    PathCreator() = default;
    explicit PathCreator(BezierPath path) : _bezier(std::move(path)) {}

    // The component's own Bezier path; edits through this reference are seen by Path().
    BezierPath& Bezier() { return _bezier; }
    const BezierPath& Bezier() const { return _bezier; }
    void SetBezier(BezierPath path) { _bezier = std::move(path); }

    // The sampled path, placed where the object is now.
    const VertexPath& Path();
    // Rebuilds the sampled path now.
    void RebuildPath();

    // Largest gap between sampled vertices, in path units.
    float VertexSpacing() const { return _spacing; }
    void SetVertexSpacing(float spacing);

private:
    BezierPath _bezier;
    VertexPath _path;
    float _spacing = VertexPath::DefaultSpacing;
    uint64_t _builtVersion = 0;
    bool _built = false;
};

}  // namespace engine

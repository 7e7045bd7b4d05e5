/*
 * Samples the Bezier path lazily: Path() rebuilds when the version differs from the one last built
 * or the spacing was set, and refreshes the world placement on every call.
 */
#include "engine/path/PathCreator.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

const VertexPath& PathCreator::Path() {
    if (!_built || _builtVersion != _bezier.Version()) RebuildPath();
    const Transform& t = GetTransform();
    _path.SetLocalToWorld(t.WorldMatrix(), t.Position().z);
    return _path;
}

void PathCreator::RebuildPath() {
    _path = _bezier.BuildVertexPath(_spacing);
    _builtVersion = _bezier.Version();
    _built = true;
}

void PathCreator::SetVertexSpacing(float spacing) {
    _spacing = std::max(spacing, 1e-4f);
    _built = false;
}

}  // namespace engine

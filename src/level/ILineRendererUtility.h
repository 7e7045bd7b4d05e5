#pragma once

#include <optional>
#include <vector>

namespace engine {
class LineRenderer;
}

// Capability: an object with line renderers (ropes), whose settings other parts snapshot and restore.
class ILineRendererUtility {
public:
    virtual ~ILineRendererUtility() = default;

    // The object's line renderers (a destroyed one reads null); none when the object keeps no list.
    virtual std::optional<std::vector<engine::LineRenderer*>> GetLineRenderers() const = 0;
};

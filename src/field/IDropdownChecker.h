#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Capability: the drop-down checker, two buoys joined by a rope.
class IDropdownChecker {
public:
    virtual ~IDropdownChecker() = default;

    // Puts the buoys' back sides at the two positions and runs the rope through the points (none: straight).
    virtual void Construct(engine::Vector2 leftBuoyPosition, engine::Vector2 rightBuoyPosition,
                           const std::optional<std::vector<engine::Vector3>>& ropePoints) = 0;
};

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/IDropdownChecker.h"
#include "level/ILineRendererUtility.h"
#include "level/ISpriteRenderUtility.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

// Two buoys on the water joined by a rope; drop-down goals that reach the rope are collected.
class DropDownChecker final : public engine::Component,
                              public IDropdownChecker,
                              public ISpriteRenderUtility,
                              public ILineRendererUtility {
public:
    DropDownChecker() = default;
    DropDownChecker(const DropDownChecker&) = default;

    // Places the buoys and runs the rope from the left buoy through the points to the right one.
    void Construct(engine::Vector2 leftBuoyPosition, engine::Vector2 rightBuoyPosition,
                   const std::optional<std::vector<engine::Vector3>>& ropePoints) override;

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;
    std::optional<std::vector<engine::LineRenderer*>> GetLineRenderers() const override;

    engine::Ref<engine::GameObject> _leftBuoy;   // editor-set
    engine::Ref<engine::GameObject> _rightBuoy;  // editor-set
    engine::Ref<engine::LineRenderer> _rope;     // editor-set
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;
};

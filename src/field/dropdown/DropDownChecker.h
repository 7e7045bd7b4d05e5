#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/IDropdownChecker.h"
#include "level/ILineRendererUtility.h"
#include "level/ISpriteRenderUtility.h"

namespace engine {
class Animation;
class LineRenderer;
class SpringJoint2D;
class SpriteRenderer;
}  // namespace engine
class Rope;

// Two buoys on the water with a rope between them; drop-down goals that touch the rope (anything on the
// checker's physics layer) are collected. Not a field object: it stands for the whole level.
class DropDownChecker final : public engine::Component,
                              public IDropdownChecker,
                              public ISpriteRenderUtility,
                              public ILineRendererUtility {
public:
    // The parts of one buoy.
    struct BuoyData {
        engine::Ref<engine::GameObject> _buoyBacksideObject;
        engine::Ref<engine::GameObject> _buoyFrontsideObject;
        engine::Ref<engine::GameObject> _staticRigidBody;
        engine::Ref<engine::GameObject> _alignPointForFrontside;
        engine::Ref<engine::GameObject> _alignPointRope;
        engine::Ref<engine::GameObject> _copyDirectionFrom;
        engine::Ref<engine::SpringJoint2D> _springJoint;
        engine::Ref<engine::Animation> _animation;
    };

    DropDownChecker() = default;
    DropDownChecker(const DropDownChecker&) = default;

    // Starts the enabling routine: one frame later, a straight rope and the back sides' redraw loop.
    void OnEnable() override;

    // Places both buoys and builds the rope through the points at the end of the frame.
    void Construct(engine::Vector2 leftBuoyPosition, engine::Vector2 rightBuoyPosition,
                   const std::optional<std::vector<engine::Vector3>>& ropePoints) override;

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;
    std::optional<std::vector<engine::LineRenderer*>> GetLineRenderers() const override;
    // Editor-side: the sprite and line renderers of the checker and its children, inactive ones too.
    void CollectRenderers();

    // Editor-set.
    engine::Ref<Rope> _ropeGameObject;
    engine::Ref<engine::GameObject> _endPoint;
    engine::Ref<engine::SpriteRenderer> _buoySpriteRenderer;
    BuoyData _leftBuoyData;
    BuoyData _rightBuoyData;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;

private:
    engine::Routine Enabling();
    engine::Routine Build(std::optional<std::vector<engine::Vector3>> ropePoints);
    engine::Routine RegisterLine();
    engine::Routine BacksideRedraw();
    void SetSprings();
    void SetLayerRecursively(engine::GameObject& object, int layer);
    static void TurnBackside(const BuoyData& buoy);

    float _backsideRedrawingDelay = 0.025f;
    bool _constructed = false;  // since the last enabling
};

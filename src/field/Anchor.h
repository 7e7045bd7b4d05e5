#pragma once

#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/IAnchor.h"
#include "level/ILineRendererUtility.h"
#include "level/ISpriteRenderUtility.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

// The hawser anchor: holds a rope from its wheel until the objects of its target kind are collected.
class Anchor final : public engine::Component,
                     public IAnchor,
                     public ISpriteRenderUtility,
                     public ILineRendererUtility {
public:
    // One colour the anchor can wear, for one target kind.
    struct ColorData {
        PrefabName _targetId = PrefabName::Non;
        engine::Color _color = engine::Color::White();
    };

    Anchor() = default;
    Anchor(const Anchor&) = default;

    // Builds nothing when no colour entry has the parameters' target kind; otherwise takes the amount, turns
    // and moves the anchor and its wheel, wears the entry's colour, runs the rope through the points and
    // records the stage nearest to the wheel.
    void Construct(const IAnchorParameters& parameterContainer) override;

    int AmountToCollect() const { return _amountToCollect; }
    PrefabName TargetObjectId() const { return _targetObjectId; }
    int Stage() const { return _stage; }

    std::optional<std::vector<engine::SpriteRenderer*>> GetAllSpriteRenderers() const override;
    std::optional<std::vector<engine::LineRenderer*>> GetLineRenderers() const override;

    std::vector<ColorData> _colorData;        // editor-set
    engine::Ref<engine::GameObject> _wheel;   // editor-set
    engine::Ref<engine::LineRenderer> _rope;  // editor-set
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;

private:
    PrefabName _targetObjectId = PrefabName::Non;
    int _amountToCollect = 0;
    int _stage = -1;
};

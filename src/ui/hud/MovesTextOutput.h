#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class UILabel;
}  // namespace engine

// The flag variant of the moves display: the real moves on its labels, and a green flag with green outlines
// above GreenAbove moves, a red one otherwise. The outlines stand for the labels' font materials.
class MovesTextOutput : public engine::Component {
public:
    static constexpr int GreenAbove = 5;

    MovesTextOutput() = default;
    MovesTextOutput(const MovesTextOutput&) = default;

    // Hears player-data updates while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnUpdatedMovetText() { MovesTextUpdater(); }
    void MovesTextUpdater();
    void SubstituteFlagSprite();

    // Editor-set.
    std::vector<engine::Ref<engine::UILabel>> _movesTexts;
    engine::Ref<engine::UILabel> _outlineMoveLeftText;
    engine::Ref<engine::UILabel> _outlineMovesText;
    engine::Color _outlineMoveLeftRedFlag;
    engine::Color _outlineMovesRedFlag;
    engine::Color _outlineMoveLeftGreenFlag;
    engine::Color _outlineMovestGreenFlag;
    std::shared_ptr<const engine::Sprite> _greenFlag;
    std::shared_ptr<const engine::Sprite> _redFlag;
    engine::Ref<engine::Image> _flag;
};

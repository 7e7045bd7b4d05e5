#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

// The top panel and the power-up helper panel, which swap places while a power-up is held (the two tweens are
// bound to the power-up buttons); a finished level puts them back.
class PanelTopGame : public Singleton<PanelTopGame> {
public:
    PanelTopGame() = default;
    PanelTopGame(const PanelTopGame&) = default;

    void OnEnable() override;
    void OnDisable() override;
    // Both panels at their own pivots.
    void Start() override;

    // The home button hidden; the panels swap over the switch duration.
    void AnimationPressedTween();
    // The home button shown; the panels go back.
    void AnimationReleasedTween();
    // On level-finished, won or not.
    void OnSetDefaultPositionUi(bool userWon);

    // Editor-set.
    engine::Ref<engine::RectTransform> _uiPanel;
    engine::Ref<engine::RectTransform> _panelPowerUpHelper;
    engine::Ref<engine::RectTransform> _pivotPowerup;
    engine::Ref<engine::RectTransform> _pivotPowerupHelper;
    float _animationSwitchUIduration = 0.2f;

private:
    void MoveTo(engine::RectTransform& panel, const engine::RectTransform& pivot) const;
    void ShowHomeButton(bool show) const;
};

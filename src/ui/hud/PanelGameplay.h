#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/panels/PanelSceneGameAbstract.h"

// The game panel that carries the HUD: shown with the game view (each level restarts it, and so every HUD
// element below it), slid away by its animator's boolean "Hide" while a power-up is being aimed.
class PanelGameplay : public PanelSceneGameAbstract {
public:
    static constexpr const char* HideParameter = "Hide";

    PanelGameplay() = default;
    explicit PanelGameplay(engine::Animator* animator) : _animator(animator) {}

    // The view's subscriptions, then hide on the three power-up helpers and show on launch and deactivate.
    void SubscribeToEvents() override;
    // The base handler, then shown.
    void OnEnable() override;

    void PlayAnimationHide();
    void PlayAnimationShow();

private:
    void SetHidden(bool hidden);

    engine::Ref<engine::Animator> _animator;
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"

// The dimmer of the panels, shown and hidden by its animator's boolean "Show". The end of its hide clip
// (EndAnimationHide) sends the panels back to their common places and deactivates it.
class PanelBackgroundAlpha : public CanvasElementAbstract {
public:
    PanelBackgroundAlpha() = default;
    explicit PanelBackgroundAlpha(engine::Animator* animator) : _animator(animator) {}

    // The base, then Disable: it starts hidden.
    void Initialize() override;
    // Show on EventsHolderPanels::OnShowBackgroundAlpha, hide on OnHideBackgroundAlpha, for the whole run.
    void SubscribeToEvents() override;
    // The base handler, then PlayAnimationHide: deactivating it by any means leaves "Show" false.
    void OnDisable() override;

    // Enable, then "Show" true.
    void PlayAnimationShow();
    void PlayAnimationHide();
    // Bound to the dimmer's tap area.
    void Click();
    // Clip event at the end of the hide clip: raises EventsHolderPanels::HiddenBackgroundAlpha and disables
    // the dimmer, unless it has been asked to show again meanwhile.
    void EndAnimationHide();

    engine::Animator* GetAnimator() const { return _animator.Get(); }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

private:
    engine::Ref<engine::Animator> _animator;
};

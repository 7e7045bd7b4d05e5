#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"

// The pistol picture on the pistol button: hides while the pistol shoots (the animator's boolean "Hide") and
// tells the pistol when its hide clip has ended (HiddenIcon).
class PanelPowerUpsButtonPistolIcon final : public CanvasElementAbstract {
public:
    PanelPowerUpsButtonPistolIcon() = default;
    PanelPowerUpsButtonPistolIcon(const PanelPowerUpsButtonPistolIcon&) = default;

    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void PlayAnimationShow();
    void PlayAnimationHide();
    // Clip event at the end of the hide clip: raises the hidden-icon event while "Hide" is set.
    void HiddenIcon();

    // Editor-set.
    engine::Ref<engine::Animator> _animator;
};

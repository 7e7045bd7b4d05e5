#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

// The clips and animator controllers of the HUD and the in-game menu. Faded objects need a CanvasGroup.
namespace content::hud {

// The game panel: boolean "Hide" fades it out (while a power-up is aimed) and back in.
std::shared_ptr<const engine::AnimatorController> GamePanelHideController();
// The moves counter's flourish: trigger "Pulsation" swells and settles it once, then the clip's last event
// "DeactivateAnimator" switches the animator off.
std::shared_ptr<const engine::AnimatorController> MovesPulsationController();
// An open-only part of the in-game menu: boolean "Show" fades it in and out, the hide clip ending with
// "DisableHiddenBlock". No layout events: the menu is no layout.
std::shared_ptr<const engine::AnimatorController> MenuBlockShowHideController();
// The home button's press and release clips ("Press_HomeExitButton", "Release_HomeExitButton").
std::shared_ptr<const engine::AnimationClip> HomeButtonClip(bool pressed);
// The coin icon's bounce when a coin arrives.
std::shared_ptr<const engine::AnimationClip> CoinBounceClip();

}  // namespace content::hud

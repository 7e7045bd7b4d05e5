#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

// The clips and animator controllers of the main view. They move the local scale only, so tweens of the
// position stay free.
namespace content::menu {

// A bottom-bar button: the boolean "Activate" grows it.
std::shared_ptr<const engine::AnimatorController> BarButtonController();
// The level bar's chest: the triggers "Appear" and "Open"; the opening clip ends with the event
// "AnimationEventGetReadyToOpenChest".
std::shared_ptr<const engine::AnimatorController> ChestMapController();
// A win-streak stop's marker: the boolean "Pulse" beats it.
std::shared_ptr<const engine::AnimatorController> StreakPointController();
// A win-streak flag: "Show" pops it up from nothing, "Hide" shrinks it away; at rest it stands full size.
std::shared_ptr<const engine::AnimatorController> StreakFlagController();
// The level bar's pointer: "Bounce" (looping) and "DotPointHelperGoToNextDot".
std::shared_ptr<const engine::AnimationClip> PointerBounceClip();
std::shared_ptr<const engine::AnimationClip> PointerHopClip();
// The gift layout's chest: "OpenChest", with "AnimationEventChangedSprite" halfway and
// "AnimationEventDisableTappingText" at its end.
std::shared_ptr<const engine::AnimationClip> GiftChestOpenClip();

}  // namespace content::menu

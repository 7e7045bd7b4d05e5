#pragma once

#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

// The clips and animator controllers of the tutorial screens.
namespace content {

// The tutorial panel: it grows in ("Appear", the default state) and, on the trigger "Dissapear", shrinks
// away, ending with the event "OnTutorialAnimationEventClose"; "Appear" brings it back.
std::shared_ptr<const engine::AnimatorController> TutorialPanelController();
// The hand: the states "Refresh" (the default), "Default", "Row", "Cross" (each a looping gesture; the
// triggers of the same names switch to them) and "Dissapear".
std::shared_ptr<const engine::AnimatorController> TutorialHandController();
// The hint arrow's clips: appear, bob (looping), go.
std::vector<std::shared_ptr<const engine::AnimationClip>> TutorialArrowClips();
// The information page: "AppearTutorial" and "DissapearTutorial".
std::shared_ptr<const engine::AnimationClip> IconsAppearClip();
std::shared_ptr<const engine::AnimationClip> IconsDissapearClip();

}  // namespace content

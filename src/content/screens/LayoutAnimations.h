#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

// The clips and animator controllers of the screens. Every show/hide controller has the boolean "Show": true
// fades and scales its object in, false out. Its object needs a CanvasGroup (the faded alpha).
namespace content {

// A layout's window: the show clip ends with the event "OpenedLayout", the hide clip with "ClosedLayout"
// (see ControllerAnimationShowHide).
std::shared_ptr<const engine::AnimatorController> LayoutShowHideController();
// A canvas's dimmed background: no events.
std::shared_ptr<const engine::AnimatorController> BackgroundShowHideController();
// The panels' dimmer: the hide clip ends with "EndAnimationHide" (see PanelBackgroundAlpha).
std::shared_ptr<const engine::AnimatorController> DimmerShowHideController();
// The questionnaire form's closing clip, ending with "AnimationEventDisableObject".
std::shared_ptr<const engine::AnimationClip> QuestionnaireCloseClip();

}  // namespace content

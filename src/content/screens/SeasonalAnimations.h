#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

// The animator controllers of the seasonal event's screens.
namespace content {

// The gift box: on the trigger "Open" it shakes and opens; the clip reports the box open
// ("AnimationEventActiveOpenedBox") and then the gifts ("AnimationEventEnableGiftIcons").
std::shared_ptr<const engine::AnimatorController> GiftBoxController();
// The event button: pulses while the boolean "Pulse" is set.
std::shared_ptr<const engine::AnimatorController> EventButtonController();

}  // namespace content

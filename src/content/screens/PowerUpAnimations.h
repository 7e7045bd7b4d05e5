#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

// The clips and animator controllers of the power-up panels.
namespace content {

// The shot: triggers "FireRight" and "FireLeft" each play a clip that fires the bullet ("Fire") and then ends
// the power-up ("AnimationIsEnded"), and goes back to rest.
inline constexpr float PistolFireAt = 0.2f;
inline constexpr float PistolShotSeconds = 1.1f;
std::shared_ptr<const engine::AnimatorController> PistolShotController();
// The pistol picture: the boolean "Hide" shrinks it away, its hide clip ending with "HiddenIcon"; false grows
// it back.
std::shared_ptr<const engine::AnimatorController> PistolIconController();
// The fan picture: the trigger "Fan" spins it, the clip sorting the balls ("LaunchSort") and ending the
// power-up ("FanStop") after they have glided, and goes back to rest.
inline constexpr float FanSortAt = 0.15f;
inline constexpr float FanStopAt = 0.85f;
std::shared_ptr<const engine::AnimatorController> FanBlowController();

}  // namespace content

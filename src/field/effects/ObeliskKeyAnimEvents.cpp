/*
 * Keeps the idle going in a loop through the animator: Start sets the first trigger and speed, and
 * the clips' events call the same method again by its registered name.
 */
#include "field/effects/ObeliskKeyAnimEvents.h"

#include <array>

#include "core/tools/DecorationRandom.h"
#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"

namespace {

// The idle clips end by asking for the next one.
[[maybe_unused]] const bool clipMethods = engine::ClipMethods::Register(
    &ObeliskKeyAnimEvents::LaunchNextCollectableAnimation, "LaunchNextCollectableAnimation");

}  // namespace

void ObeliskKeyAnimEvents::Start() {
    animator = GetComponent<engine::Animator>();
    LaunchNextCollectableAnimation();
}

void ObeliskKeyAnimEvents::LaunchNextCollectableAnimation() {
    engine::Animator* current = animator.Get();
    if (current == nullptr) return;
    current->SetTrigger(DecorationRandom::Source().Range(0, 2) == 0 ? "Idle" : "Idle2");
    // The speed is drawn separately from the trigger, so two triggers and three speeds give six
    // equally likely pairs.
    settingNewSpeed();
}

void ObeliskKeyAnimEvents::settingNewSpeed() {
    engine::Animator* current = animator.Get();
    if (current == nullptr) return;
    constexpr std::array<float, 3> Speeds{0.85f, 1.0f, 1.15f};
    // The upper bound is left out of the draw, so the index is 0, 1 or 2 and stays inside the
    // array.
    current->SetSpeed(Speeds[static_cast<std::size_t>(DecorationRandom::Source().Range(0, 3))]);
}

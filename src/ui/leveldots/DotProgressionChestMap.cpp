/*
 * Turns events into animator triggers and, when the opening clip calls back, opens the gift layout
 * and raises the dot redraw.
 */
#include "ui/leveldots/DotProgressionChestMap.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/anim/ClipMethods.h"

namespace {

// Runs at static initialisation, so the clip can reach the method by this string, which must match
// the event name in the clip.
[[maybe_unused]] const bool clipMethods = engine::ClipMethods::Register(
    &DotProgressionChestMap::AnimationEventGetReadyToOpenChest, "AnimationEventGetReadyToOpenChest");

}  // namespace

void DotProgressionChestMap::OnEnable() {
    EventsHolderCommon::OnAnimationChestMapDotProgress.Subscribe(
        this, &DotProgressionChestMap::AnimationChestMapDotProgress);
    Trigger("Appear");
}

void DotProgressionChestMap::OnDisable() {
    EventsHolderCommon::OnAnimationChestMapDotProgress.Unsubscribe(
        this, &DotProgressionChestMap::AnimationChestMapDotProgress);
}

void DotProgressionChestMap::AnimationChestMapDotProgress() {
    Trigger("Open");
}

void DotProgressionChestMap::AnimationEventGetReadyToOpenChest() {
    EventsHolderAdditionalLayouts::OpenLayoutGift();
    EventsHolderCommon::DefineDotProgress();
}

void DotProgressionChestMap::Trigger(const char* name) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Enabled before the trigger is set, so it also covers an animator that starts out disabled.
    animator->SetEnabled(true);
    animator->SetTrigger(name);
}

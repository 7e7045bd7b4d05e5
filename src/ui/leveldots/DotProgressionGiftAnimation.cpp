/*
 * Takes the gift chest from its closed look to its opened one, with the OpenChest clip timing the
 * steps. OnEnable resets picture, hint and shine; OpenChest starts the clip and the sound; the
 * clip then calls the two AnimationEvent methods by name. The second of these raises the event on
 * which GiftIconsHolder fills its line.
 */
#include "ui/leveldots/DotProgressionGiftAnimation.h"

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/anim/ClipMethods.h"

namespace {

// The && skips the second registration if the first returns false; both strings must match the
// event names in the clip.
[[maybe_unused]] const bool clipMethods =
    engine::ClipMethods::Register(&DotProgressionGiftAnimation::AnimationEventChangedSprite,
                                  "AnimationEventChangedSprite") &&
    engine::ClipMethods::Register(&DotProgressionGiftAnimation::AnimationEventDisableTappingText,
                                  "AnimationEventDisableTappingText");

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

}  // namespace

void DotProgressionGiftAnimation::OnEnable() {
    if (engine::Image* chest = _parts.chestImage.Get()) chest->SetSprite(_parts.closedChestSprite);
    Show(_parts.textTaptocontinueObject, true);
    Show(_parts.animatedShineObject, false);
}

void DotProgressionGiftAnimation::OpenChest() {
    if (engine::Animation* animation = _parts.animation.Get()) animation->Play(OpenChestClip);
    EventsHolderAudio::PrizeChest();
}

void DotProgressionGiftAnimation::AnimationEventChangedSprite() {
    if (engine::Image* chest = _parts.chestImage.Get()) chest->SetSprite(_parts.openedChestSprite);
    Show(_parts.animatedShineObject, true);
}

void DotProgressionGiftAnimation::AnimationEventDisableTappingText() {
    Show(_parts.textTaptocontinueObject, false);
    EventsHolderCommon::GetGiftRewardProgressionChest();
}

void DotProgressionGiftAnimation::OnGetGiftRewardProgressionChest() {
    EventsHolderCommon::GetGiftRewardProgressionChest();
}

// Plays the opening clip without the sound and has LayoutDotProgress swap to the win bar.
void DotProgressionGiftAnimation::OnDefineDotProgress() {
    if (engine::Animation* animation = _parts.animation.Get()) animation->Play(OpenChestClip);
    EventsHolderCommon::WinDotModeProgression();
}

/*
 * Swaps the closed box for the opened one and its gifts in two stages. OpenChest only sets the
 * trigger and plays the sound; the swap waits for the event that ChristmasGiftBoxContainer raises
 * from the clip. The listener lives from OnEnable to OnDisable.
 */
#include "ui/seasonal/ChristmasGiftBoxAnimation.h"

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderContent.h"

void ChristmasGiftBoxAnimation::OnEnable() {
    EventsHolderContent::OnChristmasGiftBoxOpened.Subscribe(
        this, &ChristmasGiftBoxAnimation::ChristmasGiftBoxOpened);
}

void ChristmasGiftBoxAnimation::OnDisable() {
    EventsHolderContent::OnChristmasGiftBoxOpened.Unsubscribe(
        this, &ChristmasGiftBoxAnimation::ChristmasGiftBoxOpened);
    // Undoes the swap while hiding, so the next opening starts from a closed box.
    EnableObject(_closedBoxObject.Get());
    DisableObject(_openedBoxObject.Get());
    DisableObject(_giftIconsHolderObject.Get());
}

void ChristmasGiftBoxAnimation::OpenChest() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Open");
    EventsHolderAudio::ChristmasBox();
}

void ChristmasGiftBoxAnimation::ChristmasGiftBoxOpened() {
    DisableObject(_closedBoxObject.Get());
    EnableObject(_openedBoxObject.Get());
    EnableObject(_giftIconsHolderObject.Get());
}

#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/seasonal/ChristmasGiftBoxAbstract.h"

// The gift box itself: a tap opens it (trigger "Open"); when its opening clip reports the box open
// (EventsHolderContent::OnChristmasGiftBoxOpened) the closed box gives way to the opened one and the gifts.
// Closing the layout puts the closed box back.
class ChristmasGiftBoxAnimation : public ChristmasGiftBoxAbstract {
public:
    ChristmasGiftBoxAnimation() = default;
    ChristmasGiftBoxAnimation(const ChristmasGiftBoxAnimation&) = default;

    void OnEnable() override;
    void OnDisable() override;

    // The tap on the box.
    void OpenChest();
    void ChristmasGiftBoxOpened();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _closedBoxObject;
    engine::Ref<engine::GameObject> _openedBoxObject;
    engine::Ref<engine::GameObject> _giftIconsHolderObject;
};

#pragma once

#include "engine/scene/Component.h"

// Carries the gift box's animation events: the box is open, the gifts show.
class ChristmasGiftBoxContainer : public engine::Component {
public:
    // Defined with the clip-event registration, which they keep linked in.
    ChristmasGiftBoxContainer();
    ChristmasGiftBoxContainer(const ChristmasGiftBoxContainer& other);

    // Raise EventsHolderContent::ChristmasGiftBoxOpened and ChirstmasEnablingGiftIcons.
    void AnimationEventActiveOpenedBox();
    void AnimationEventEnableGiftIcons();
};

#pragma once

#include "ui/layouts/ControllerAnimationShowHide.h"

// The gift box's show/hide controller: the end of its hide clip closes only the gift box (and has the event
// screen redraw), not every open layout.
class ControllerAnimationShowHideChristmasGiftBox : public ControllerAnimationShowHide {
public:
    using ControllerAnimationShowHide::ControllerAnimationShowHide;

    // Raises EventsHolderLayouts::ClosedLayoutChristmasGiftBox.
    void ClosedLayout() override;
};

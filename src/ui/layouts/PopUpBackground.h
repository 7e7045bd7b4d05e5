#pragma once

#include "ui/canvases/BackgroundLayouts.h"

// The dimmed background of the pop-up canvas, which also catches taps: a tap reaches the open pop-ups as
// EventsHolderPopUpLayouts::OnClickBackground.
class PopUpBackground : public BackgroundLayouts {
public:
    using BackgroundLayouts::BackgroundLayouts;

    void Click();
};

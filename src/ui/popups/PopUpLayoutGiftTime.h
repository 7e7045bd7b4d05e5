#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The gift-time pop-up, opened once by start-up at the gift-timer level; otherwise the framework's pop-up.
class PopUpLayoutGiftTime : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutGiftTime.
    void SubscribeToEvents() override;
};

#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The seasonal event's information pop-up; otherwise the framework's pop-up.
class PopUpLayoutChristmas : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutChristmas.
    void SubscribeToEvents() override;
};

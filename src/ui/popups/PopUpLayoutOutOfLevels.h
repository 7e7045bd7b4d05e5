#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// Tells the player that every level has been played; every way out only hides it.
class PopUpLayoutOutOfLevels : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutOutOfLevel.
    void SubscribeToEvents() override;
};

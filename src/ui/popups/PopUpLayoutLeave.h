#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// Asks whether to leave the running level. Leaving gives the level up and leads to the retry pop-up; the
// background and the close button only hide it, and the level goes on.
class PopUpLayoutLeave : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutLeave.
    void SubscribeToEvents() override;

    // The leave button: the level is finished as lost, the in-game menu closes and the retry pop-up
    // follows. The button also hides the pop-up.
    void Leave();
};

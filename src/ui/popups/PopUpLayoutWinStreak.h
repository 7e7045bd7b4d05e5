#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// The win-streak pop-up. Its background and close button lead back to the layout stacked behind it, when
// there is one, and hide it.
class PopUpLayoutWinStreak : public PopUpLayoutAbstract {
public:
    // Opens on EventsHolderPopUpLayouts::OnOpenLayoutWinStreak.
    void SubscribeToEvents() override;
    void ClickBackground() override;
    void ClickButtonClose() override;

private:
    void ReturnAndHide();
};

#pragma once

#include "ui/popups/PopUpLayoutOutOfMovesAbstract.h"

// The out-of-moves pop-up of a level played with a win streak running. Giving up (the close button or the
// lose-streak button) first lets the pop-up's streak bar shrink; only when the bar has finished
// (EventsHolderPopUpLayouts::OnEndWinStreakIndicator) is the level finished as lost and the retry pop-up
// opened.
class PopUpLayoutOutOfMovesWinStreak : public PopUpLayoutOutOfMovesAbstract {
public:
    // Opens only while a win streak runs.
    void OpenLayout() override;
    // The base, then EndWinStreakIndicator on OnEndWinStreakIndicator (removed again on disabling).
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    // LoseWinStreak; the pop-up stays open.
    void ClickButtonClose() override;

    // Raises EventsHolderCommon::LoseWinStreak, on which the bar starts shrinking.
    void LoseWinStreak();
    // The bar has finished: LoseLevel, then hides.
    void EndWinStreakIndicator();

private:
    // The player gave up and the bar is shrinking: further presses start nothing new.
    bool _losingStreak = false;
};

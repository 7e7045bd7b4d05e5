/*
 * Splits giving up into two steps. The close button raises the lose-streak event and leaves the
 * pop-up open; when the indicator's end event arrives, EndWinStreakIndicator finishes the level
 * and hides. _losingStreak lets only the first press through.
 */
#include "ui/popups/PopUpLayoutOutOfMovesWinStreak.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPopUpLayouts.h"

void PopUpLayoutOutOfMovesWinStreak::OpenLayout() {
    if (AccessorPlayerData::WinStreakCount() > 0) PopUpLayoutOutOfMovesAbstract::OpenLayout();
}

void PopUpLayoutOutOfMovesWinStreak::SubscribeToEventsAfterEnable() {
    PopUpLayoutOutOfMovesAbstract::SubscribeToEventsAfterEnable();
    // Cleared at each enabling: left true from an earlier give-up, it would make the close button
    // do nothing.
    _losingStreak = false;
    EventsHolderPopUpLayouts::OnEndWinStreakIndicator.Subscribe(
        this, &PopUpLayoutOutOfMovesWinStreak::EndWinStreakIndicator);
}

void PopUpLayoutOutOfMovesWinStreak::UnsubscribeFromEventsBeforeDisable() {
    PopUpLayoutOutOfMovesAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderPopUpLayouts::OnEndWinStreakIndicator.Unsubscribe(
        this, &PopUpLayoutOutOfMovesWinStreak::EndWinStreakIndicator);
}

void PopUpLayoutOutOfMovesWinStreak::ClickButtonClose() {
    LoseWinStreak();
}

void PopUpLayoutOutOfMovesWinStreak::LoseWinStreak() {
    if (_losingStreak) return;
    _losingStreak = true;
    EventsHolderCommon::LoseWinStreak();
}

void PopUpLayoutOutOfMovesWinStreak::EndWinStreakIndicator() {
    LoseLevel();
    HideLayout();
}

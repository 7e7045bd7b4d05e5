/*
 * Opens only at a win streak of zero and sells moves through StoreOffline.
 */
#include "ui/popups/PopUpLayoutOutOfMovesGoals.h"

#include "app/player/AccessorPlayerData.h"
#include "ui/store/StoreOffline.h"

void PopUpLayoutOutOfMovesGoals::OpenLayout() {
    if (AccessorPlayerData::WinStreakCount() == 0) PopUpLayoutOutOfMovesAbstract::OpenLayout();
}

void PopUpLayoutOutOfMovesGoals::ClickButtonClose() {
    // LoseLevel comes first, because the follow-up it sets runs when hiding disables the pop-up.
    LoseLevel();
    HideLayout();
}

void PopUpLayoutOutOfMovesGoals::BuyFiveMoves() {
    StoreOffline::BuyMovesForCoins();
}

void PopUpLayoutOutOfMovesGoals::BuyThreeMoves() {
    StoreOffline::BuyMovesForAdvertising();
}

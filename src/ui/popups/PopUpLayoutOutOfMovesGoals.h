#pragma once

#include "ui/popups/PopUpLayoutOutOfMovesAbstract.h"

// The out-of-moves pop-up of a level played without a win streak: it sells extra moves for coins, and its
// close button gives the level up. After a purchase it hides and the level goes on with the new moves.
class PopUpLayoutOutOfMovesGoals : public PopUpLayoutOutOfMovesAbstract {
public:
    // Opens only while no win streak runs.
    void OpenLayout() override;
    void ClickBackground() override {}
    // LoseLevel, then hides.
    void ClickButtonClose() override;

    // Five moves (StoreOffline::BuyMovesForCoins).
    void BuyFiveMoves();
    // Three moves (StoreOffline::BuyMovesForAdvertising).
    void BuyThreeMoves();
    // No advertising is shown in this build.
    void WatchAdvertising() {}
};

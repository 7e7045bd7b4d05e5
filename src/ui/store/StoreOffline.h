#pragma once

#include "core/events/Event.h"

// The coin shop: the price and amount of every purchase for coins. A purchase checks the coins, takes the
// price and gives what was bought through the player-data events (which apply each change at once), then
// reports the outcome on OnPurchase, which only the open buy pop-up hears.
class StoreOffline {
public:
    static constexpr int PriceLives = 100;
    static constexpr int PriceBoostersLine = 100;
    static constexpr int PriceBoostersCross = 200;
    static constexpr int PriceBoostersMine = 300;
    static constexpr int AmountBoosters = 3;
    static constexpr int PricePowerUpsPistole = 200;
    static constexpr int PricePowerUpsRockets = 500;
    static constexpr int PricePowerUpsFan = 150;
    static constexpr int AmountPowerUps = 3;
    static constexpr int PriceMovesForCoins = 100;
    static constexpr int AmountMovesForCoins = 5;
    static constexpr int PriceMovesForAdvertising = 100;
    static constexpr int AmountMovesForAdvertising = 3;

    // true: the purchase was made; false: the coins did not cover the price and nothing changed.
    static constinit inline Event<bool> OnPurchase;

    static bool CheckIfPossibleMakePurchase(int price);
    static void PurchaseSuccess();
    static void PurchaseFaild();
    static void DeductAmountCoins(int amount);

    // Lives filled up and the life timer restarted.
    static void BuyLives();
    // A pack of boosters, also selected for the next level.
    static void BuyBoostersLine();
    static void BuyBoostersCross();
    static void BuyBoostersMine();
    static void BuyPowerUpsPistole();
    static void BuyPowerUpsRockets();
    static void BuyPowerUpsFan();
    // Five moves, whether the coins cover the price or not; the HUD's counter refreshes.
    static void BuyMovesForCoins();
    // Three moves; the HUD's counter counts up by them.
    static void BuyMovesForAdvertising();

private:
    // Takes `price` and runs `give` when the coins cover it; reports the outcome either way.
    template <class Give>
    static void Purchase(int price, Give give);
    // Takes `price` (the player data stops the coins at 0), runs `give` and reports success.
    template <class Give>
    static void Sell(int price, Give give);
};

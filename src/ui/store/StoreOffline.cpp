/*
 * Sells lives, boosters, power-ups and moves for coins. Most Buy methods go through Purchase,
 * which checks the balance and then calls Sell; BuyMovesForCoins calls Sell directly and so skips
 * the check. Sell takes the price, runs the given lambda and reports success. No state is kept
 * here: balances are read through AccessorPlayerData and changed through events.
 */
#include "ui/store/StoreOffline.h"

#include "app/player/AccessorPlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/qel/QelInvokerMethods.h"

namespace {
using D = EventsHolderPlayerData;
}  // namespace

// A balance equal to the price is enough: 100 coins buy an item costing 100.
bool StoreOffline::CheckIfPossibleMakePurchase(int price) {
    return AccessorPlayerData::Coins() >= price;
}

void StoreOffline::PurchaseSuccess() {
    if (OnPurchase.HasSubscribers()) OnPurchase.Raise(true);
}

void StoreOffline::PurchaseFaild() {
    if (OnPurchase.HasSubscribers()) OnPurchase.Raise(false);
}

// Takes a positive amount and raises it as a negative change, without checking the balance or
// reporting on OnPurchase.
void StoreOffline::DeductAmountCoins(int amount) {
    D::ChangeCoinAmount(-amount);
}

// The failure path returns before anything is taken or given. Both templates are defined in this
// source file, which works because their callers are here as well.
template <class Give>
void StoreOffline::Purchase(int price, Give give) {
    if (!CheckIfPossibleMakePurchase(price)) {
        PurchaseFaild();
        return;
    }
    Sell(price, give);
}

template <class Give>
void StoreOffline::Sell(int price, Give give) {
    // The order matters to listeners: by the time OnPurchase is raised, the price has been taken
    // and the goods given.
    D::ChangeCoinAmount(-price);
    give();
    PurchaseSuccess();
}

void StoreOffline::BuyLives() {
    Purchase(PriceLives, [] { EventsHolderLivesManager::BuyAllLives(); });
}

void StoreOffline::BuyBoostersLine() {
    // The amount is added before the booster is selected, so the selection never precedes the
    // stock it refers to.
    Purchase(PriceBoostersLine, [] {
        D::ChangeBoosterRowAmount(AmountBoosters);
        D::SetStateBoosterLine(true);
    });
}

void StoreOffline::BuyBoostersCross() {
    Purchase(PriceBoostersCross, [] {
        D::ChangeBoosterCrossAmount(AmountBoosters);
        D::SetStateBoosterCross(true);
    });
}

void StoreOffline::BuyBoostersMine() {
    Purchase(PriceBoostersMine, [] {
        D::ChangeBoosterMineAmount(AmountBoosters);
        D::SetStateBoosterMine(true);
    });
}

void StoreOffline::BuyPowerUpsPistole() {
    Purchase(PricePowerUpsPistole, [] { D::ChangePowerUpsPistolAmount(AmountPowerUps); });
}

void StoreOffline::BuyPowerUpsRockets() {
    Purchase(PricePowerUpsRockets, [] { D::ChangePowerUpsRocketsAmount(AmountPowerUps); });
}

void StoreOffline::BuyPowerUpsFan() {
    Purchase(PricePowerUpsFan, [] { D::ChangePowerUpsFanAmount(AmountPowerUps); });
}

void StoreOffline::BuyMovesForCoins() {
    // The rescue offer never fails: a player short of coins still gets the moves, and the coins stop at 0.
    Sell(PriceMovesForCoins, [] {
        D::ChangeMovesAmount(AmountMovesForCoins);
        EventsHolderCommon::IncreaseMovesText();
    });
}

// Despite its name this costs coins and goes through the check: with 99 coins no moves are given
// and the purchase reports false.
void StoreOffline::BuyMovesForAdvertising() {
    Purchase(PriceMovesForAdvertising, [] {
        D::ChangeMovesAmount(AmountMovesForAdvertising);
        // Sends the number of moves added, 3, rather than the new total.
        QelInvokerMethods::Invoke(
            PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnMovesAmountChanged),
            AmountMovesForAdvertising);
    });
}

/*
 * Builds the pop-ups that sell lives, boosters, power-ups and extra moves for coins, the win
 * streak warning and the store page. The buy pop-ups all go through BuildBuyPopUp, which puts the
 * price on the button and binds the click to the pop-up's buy method. Amounts and prices in the
 * texts come from the StoreOffline constants, so the offer shown changes with them. No coins are
 * counted or taken here: that begins in the bound methods.
 */
#include <string>

#include "content/screens/FlowPopUpFrame.h"
#include "content/screens/FlowScreens.h"
#include "content/screens/MainMenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/layouts/AdditionalLayoutButtonBack.h"
#include "ui/layouts/AdditionalLayoutStore.h"
#include "ui/popups/PopUpLayoutBuyLives.h"
#include "ui/popups/PopUpLayoutBuyOf.h"
#include "ui/popups/PopUpLayoutOutOfMovesGoals.h"
#include "ui/popups/PopUpLayoutOutOfMovesWinStreak.h"
#include "ui/store/StoreOffline.h"

namespace content {

namespace {

std::string Price(int coins) {
    return std::to_string(coins) + " coins";
}

// A buy pop-up whose buy button calls `buy` on it.
template <class PopUp, class Family>
Family& BuildBuyPopUp(engine::Transform& parent, const std::string& name, const std::string& title,
                      const std::string& text, int price, void (Family::*buy)()) {
    // `Family` is deduced from the method pointer and `PopUp` is named by the caller. With
    // &PopUpLayoutBuyBoostersAbstract::BuyBoosters, for example, the component added is
    // PopUpLayoutBuyBoostersLine while the listener and the returned reference use the abstract
    // base. `PopUp` must therefore derive from `Family`.
    auto [popUp, window] = flow::BuildPopUp<PopUp>(parent, name, title, text);
    screens::AddButton(window, "Button Buy", Price(price), flow::LowerButton(0.0f), screens::AcceptColor)
        .OnClick()
        .AddListener(static_cast<Family&>(popUp), buy);
    return popUp;
}

// The amount goes in as it is and `what` is not adjusted to it, so callers pass a plural: 3 and
// "rockets" would give "Get 3 rockets."
std::string PackText(int amount, const std::string& what) {
    return "Get " + std::to_string(amount) + " " + what + ".";
}

}  // namespace

// Lives have no abstract family, so here the pop-up's own class serves as both template types.
PopUpLayoutBuyLives& BuildPopUpLayoutBuyLives(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyLives>(parent, "PopUp Buy Lives", "More lives",
                                              "Refill your lives and play on!", StoreOffline::PriceLives,
                                              &PopUpLayoutBuyLives::BuyLives);
}

// Returns the family's base class, as the cross and mine versions do, so callers can treat the
// three alike. The booster kind lies only in the concrete component; the amount is the same
// constant for all three.
PopUpLayoutBuyBoostersAbstract& BuildPopUpLayoutBuyBoostersLine(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyBoostersLine>(parent, "PopUp Buy Boosters Line", "Row boosters",
                                                     PackText(StoreOffline::AmountBoosters, "row boosters"),
                                                     StoreOffline::PriceBoostersLine,
                                                     &PopUpLayoutBuyBoostersAbstract::BuyBoosters);
}

PopUpLayoutBuyBoostersAbstract& BuildPopUpLayoutBuyBoostersCross(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyBoostersCross>(
        parent, "PopUp Buy Boosters Cross", "Cross boosters",
        PackText(StoreOffline::AmountBoosters, "cross boosters"), StoreOffline::PriceBoostersCross,
        &PopUpLayoutBuyBoostersAbstract::BuyBoosters);
}

PopUpLayoutBuyBoostersAbstract& BuildPopUpLayoutBuyBoostersMine(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyBoostersMine>(
        parent, "PopUp Buy Boosters Mine", "Mine boosters", PackText(StoreOffline::AmountBoosters, "mines"),
        StoreOffline::PriceBoostersMine, &PopUpLayoutBuyBoostersAbstract::BuyBoosters);
}

// The power-up pop-ups follow the booster ones with their own amount constant and base class. The
// text, the price and the component must name the same power-up, because nothing checks that they
// match.
PopUpLayoutBuyPowerUpsAbstract& BuildPopUpLayoutBuyPowerUpsPistole(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyPowerUpsPistole>(
        parent, "PopUp Buy Power-Ups Pistole", "Pistol",
        PackText(StoreOffline::AmountPowerUps, "pistol shots"), StoreOffline::PricePowerUpsPistole,
        &PopUpLayoutBuyPowerUpsAbstract::BuyPowerUps);
}

PopUpLayoutBuyPowerUpsAbstract& BuildPopUpLayoutBuyPowerUpsRockets(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyPowerUpsRockets>(
        parent, "PopUp Buy Power-Ups Rockets", "Rockets", PackText(StoreOffline::AmountPowerUps, "rockets"),
        StoreOffline::PricePowerUpsRockets, &PopUpLayoutBuyPowerUpsAbstract::BuyPowerUps);
}

PopUpLayoutBuyPowerUpsAbstract& BuildPopUpLayoutBuyPowerUpsFan(engine::Transform& parent) {
    return BuildBuyPopUp<PopUpLayoutBuyPowerUpsFan>(
        parent, "PopUp Buy Power-Ups Fan", "Fan", PackText(StoreOffline::AmountPowerUps, "fans"),
        StoreOffline::PricePowerUpsFan, &PopUpLayoutBuyPowerUpsAbstract::BuyPowerUps);
}

// Offers two ways to go on and one to give up. The offers are bound straight to their buy methods,
// while giving up goes through flow::AddButtonThenHide, so no hiding is bound here for a purchase.
PopUpLayoutOutOfMovesGoals& BuildPopUpLayoutOutOfMovesGoals(engine::Transform& parent) {
    auto [outOfMoves, window] = flow::BuildPopUp<PopUpLayoutOutOfMovesGoals>(
        parent, "PopUp Out Of Moves", "Out of moves!", "Some goals are still missing. Keep playing?");
    using G = PopUpLayoutOutOfMovesGoals;
    // Each offer shows what it gives and what it costs.
    auto offer = [](int moves, int price) {
        return "+" + std::to_string(moves) + " moves\n" + std::to_string(price) + " coins";
    };
    // The caption follows the StoreOffline constants, but the object's name and the bound method
    // are fixed. Changing an amount therefore also calls for a look at BuyFiveMoves or
    // BuyThreeMoves.
    screens::AddButton(window, "Button Five Moves",
                       offer(StoreOffline::AmountMovesForCoins, StoreOffline::PriceMovesForCoins),
                       flow::LowerButton(-190.0f, 230.0f), screens::AcceptColor)
        .OnClick()
        .AddListener(outOfMoves, &G::BuyFiveMoves);
    // Mirrors the first offer at x = 190 with the same second argument, 230, so the two stand side
    // by side in one row.
    screens::AddButton(window, "Button Three Moves",
                       offer(StoreOffline::AmountMovesForAdvertising, StoreOffline::PriceMovesForAdvertising),
                       flow::LowerButton(190.0f, 230.0f), screens::AcceptColor)
        .OnClick()
        .AddListener(outOfMoves, &G::BuyThreeMoves);
    flow::AddButtonThenHide(window, outOfMoves, "Button Give Up", "Give up", flow::LowerButton(0.0f),
                            &G::LoseLevel, screens::DeclineColor);
    return outOfMoves;
}

PopUpLayoutOutOfMovesWinStreak& BuildPopUpLayoutOutOfMovesWinStreak(engine::Transform& parent) {
    auto [outOfMoves, window] = flow::BuildPopUp<PopUpLayoutOutOfMovesWinStreak>(
        parent, "PopUp Out Of Moves Win Streak", "Out of moves!", "Giving up now ends your win streak.");
    screens::AddButton(window, "Button Lose Streak", "Give up", flow::LowerButton(0.0f),
                       screens::DeclineColor)
        .OnClick()
        .AddListener(outOfMoves, &PopUpLayoutOutOfMovesWinStreak::LoseWinStreak);
    // Shows the bar in its Regress form, since this pop-up is about losing the streak; the
    // start-up pop-up about winning uses Progress.
    AddWinStreakBar(window, WinStreakBarKind::Regress, WinStreakIndicatorAbstract::TypesAnimation::Part);
    return outOfMoves;
}

// Only a notice and a way back: nothing can be bought on this page, and the layout itself gets no
// listener.
AdditionalLayoutStore& BuildAdditionalLayoutStore(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "Layout Store", "Online store", {900.0f, 900.0f});
    auto& layout = frame.root.AddComponent<AdditionalLayoutStore>();
    screens::AddText(frame.window, "Text", "Coin packs will be on sale here soon.",
                     engine::Placement::At({0.0f, 40.0f}, {760.0f, 260.0f}));
    engine::Button& back =
        screens::AddButton(frame.window, "Button Back", "Back",
                           engine::Placement::At({0.0f, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}),
                           screens::AcceptColor);
    // The click goes to a component on the button, so the store layout does not need to know how
    // one gets back.
    auto& relay = back.GetGameObject().AddComponent<AdditionalLayoutButtonBack>();
    back.OnClick().AddListener(relay, &AdditionalLayoutButtonBack::Click);
    return layout;
}

}  // namespace content

/*
 * Builds the level-flow and shop pop-ups on the test screens and offers short ways to open them,
 * tap their controls and set the coins. The base fixture comes first and supplies the screens, the
 * members then build the pop-ups in the order they are declared, and the constructor's body
 * initialises the screens once everything stands on them. Tests derive from it and keep references
 * to the built pop-ups.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ui/ScreensFixture.h"
#include "app/player/AccessorPlayerData.h"
#include "content/screens/FlowScreens.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/Transform.h"
#include "ui/canvases/CanvasManagerBackLayouts.h"
#include "ui/popups/BackLayoutWinEvent.h"
#include "ui/popups/PopUpLayoutBuyLives.h"
#include "ui/popups/PopUpLayoutBuyOf.h"
#include "ui/popups/PopUpLayoutOutOfMovesGoals.h"
#include "ui/popups/PopUpLayoutOutOfMovesWinStreak.h"
#include "ui/popups/PopUpLayoutPlay.h"
#include "ui/popups/PopUpLayoutRetry.h"
#include "ui/popups/PopUpLayoutWin.h"
#include "ui/popups/PopUpLayoutLeave.h"
#include "tools/OnPlixPlixSimulation.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/canvases/StoragesCanvas.h"

namespace uitest {

// Every level-flow and shop pop-up as content builds them, on initialised screens.
struct FlowPopUps : ScreensFixture {
    // Must stay the first member, as the pop-ups below are built on it while the members are
    // initialised.
    engine::Transform& canvas = screens.popUpLayouts.GetTransform();
    PopUpLayoutPlay& play = content::BuildPopUpLayoutPlay(canvas);
    PopUpLayoutRetry& retry = content::BuildPopUpLayoutRetry(canvas);
    PopUpLayoutWin& win = content::BuildPopUpLayoutWin(canvas);
    PopUpLayoutLeave& leave = content::BuildPopUpLayoutLeave(canvas);
    PopUpLayoutBuyLives& buyLives = content::BuildPopUpLayoutBuyLives(canvas);
    PopUpLayoutBuyBoostersAbstract& buyLine = content::BuildPopUpLayoutBuyBoostersLine(canvas);
    PopUpLayoutBuyPowerUpsAbstract& buyFan = content::BuildPopUpLayoutBuyPowerUpsFan(canvas);
    PopUpLayoutOutOfMovesGoals& outOfMoves = content::BuildPopUpLayoutOutOfMovesGoals(canvas);
    PopUpLayoutOutOfMovesWinStreak& outOfMovesStreak = content::BuildPopUpLayoutOutOfMovesWinStreak(canvas);
    BackLayoutWinEvent& winLayer = content::BuildBackLayoutWinEvent(screens.backLayouts.GetTransform());
    OnPlixPlixSimulation& questionnaire = content::BuildOnPlixPlixSimulation(screens.container.GetTransform());

    FlowPopUps() { InitializeScreens(); }

    // Searches inside the pop-up's own window, so a name such as Button Close or Button Buy can be
    // used in several pop-ups.
    const engine::GameObject& Control(const engine::Component& popUp, const std::string& name) {
        engine::Transform* found = popUp.GetTransform().Find("Window")->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->GetGameObject();
    }

    // Taps and lets the animations finish. A test that has to look at the moment in between calls
    // Tap and RunAnimations itself.
    void TapControl(const engine::Component& popUp, const std::string& name) {
        Tap(Control(popUp, name));
        RunAnimations();
    }

    void Open(Event<>& opening) {
        opening.Raise();
        RunAnimations();
    }

    // The event takes a difference: with 50 coins, SetCoins(20) sends -30.
    static void SetCoins(int coins) { EventsHolderPlayerData::ChangeCoinAmount(coins - AccessorPlayerData::Coins()); }
};

}  // namespace uitest

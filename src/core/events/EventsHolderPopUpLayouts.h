/*
 * Routes pop-up traffic as payload-free signals: code that wants a pop-up raises its open event,
 * and the subscribers react inside that call. With no arguments, the event itself has to name the
 * pop-up, which is why each booster and power-up has a purchase event of its own. The canvas,
 * background and close signals do not say which pop-up they concern, so their subscribers must
 * work that out themselves.
 */
#pragma once

#include "core/events/RaiseOperation.h"

// The pop-ups: opening, background and button taps, win-streak end.
struct EventsHolderPopUpLayouts {
    REEFPOP_BUS_EVENT(OnEnableCanvas, EnableCanvas);
    REEFPOP_BUS_EVENT(OnDisableCanvas, DisableCanvas);
    REEFPOP_BUS_EVENT(OnShowBackground, ShowBackground);
    REEFPOP_BUS_EVENT(OnHideBackground, HideBackground);
    REEFPOP_BUS_EVENT(OnClickBackground, ClickBackground);
    REEFPOP_BUS_EVENT(OnClickButtonClose, ClickButtonClose);
    REEFPOP_BUS_EVENT(OnClickButtonHider, ClickButtonHider);
    REEFPOP_BUS_EVENT(OnClickButtonWinStreak, ClickButtonWinStreak);
    REEFPOP_BUS_EVENT(OnOpenLayoutOutOfLevel, OpenLayoutOutOfLevel);
    REEFPOP_BUS_EVENT(OnOpenLayoutUpdate, OpenLayoutUpdate);
    REEFPOP_BUS_EVENT(OnOpenLayoutTerms, OpenLayoutTerms);
    REEFPOP_BUS_EVENT(OnOpenLayoutPlay, OpenLayoutPlay);
    REEFPOP_BUS_EVENT(OnOpenLayoutLevelGoals, OpenLayoutLevelGoals);
    // The only pop-up with a close event of its own here.
    REEFPOP_BUS_EVENT(OnCloseLayoutLevelGoals, CloseLayoutLevelGoals);
    REEFPOP_BUS_EVENT(OnOpenLayoutRetry, OpenLayoutRetry);
    REEFPOP_BUS_EVENT(OnOpenLayoutWinStreak, OpenLayoutWinStreak);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyLives, OpenLayoutBuyLives);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyBoostersLine, OpenLayoutBuyBoostersLine);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyBoostersCross, OpenLayoutBuyBoostersCross);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyBoostersMine, OpenLayoutBuyBoostersMine);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyPowerUpsPistole, OpenLayoutBuyPowerUpsPistole);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyPowerUpsRockets, OpenLayoutBuyPowerUpsRockets);
    REEFPOP_BUS_EVENT(OnOpenLayoutBuyPowerUpsFan, OpenLayoutBuyPowerUpsFan);
    REEFPOP_BUS_EVENT(OnOpenLayoutLostConnection, OpenLayoutLostConnection);
    REEFPOP_BUS_EVENT(OnOpenLayoutGiftTime, OpenLayoutGiftTime);
    REEFPOP_BUS_EVENT(OnOpenLayoutLeave, OpenLayoutLeave);
    // EventsHolderAdditionalLayouts has a separate event of this name, so the struct used to raise
    // it decides which subscribers react.
    REEFPOP_BUS_EVENT(OnOpenLayoutChristmas, OpenLayoutChristmas);
    // Raising a want event does not by itself raise the matching open event above; that takes a
    // handler.
    REEFPOP_BUS_EVENT(OnWantBuyBoostersLine, WantBuyBoostersLine);
    REEFPOP_BUS_EVENT(OnWantBuyBoostersCross, WantBuyBoostersCross);
    REEFPOP_BUS_EVENT(OnWantBuyBoostersMine, WantBuyBoostersMine);
    REEFPOP_BUS_EVENT(OnEndWinStreakIndicator, EndWinStreakIndicator);
};

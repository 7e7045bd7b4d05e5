/*
 * Gives each step of a full-screen layout its own payload-free event, paired with the operation
 * that raises it. A raise runs the subscribed handlers synchronously, in subscription order,
 * before it returns. The canvas, background and close names recur in EventsHolderPopUpLayouts, but
 * those are separate events, so a handler subscribed there hears nothing from here.
 */
#pragma once

#include "core/events/RaiseOperation.h"

// The full-screen additional layouts: store, gift, tutorials, seasonal event.
struct EventsHolderAdditionalLayouts {
    REEFPOP_BUS_EVENT(OnEnableCanvas, EnableCanvas);
    REEFPOP_BUS_EVENT(OnDisableCanvas, DisableCanvas);
    REEFPOP_BUS_EVENT(OnShowBackground, ShowBackground);
    REEFPOP_BUS_EVENT(OnHideBackground, HideBackground);
    REEFPOP_BUS_EVENT(OnClickBackground, ClickBackground);
    REEFPOP_BUS_EVENT(OnClickButtonBack, ClickButtonBack);
    REEFPOP_BUS_EVENT(OnClickButtonClose, ClickButtonClose);
    // EventsHolderMenuLayouts has an event of this name too; raising one does not raise the other.
    REEFPOP_BUS_EVENT(OnOpenLayoutStore, OpenLayoutStore);
    REEFPOP_BUS_EVENT(OnOpenLayoutGift, OpenLayoutGift);
    REEFPOP_BUS_EVENT(OnOpenLayoutTutorial, OpenLayoutTutorial);
    REEFPOP_BUS_EVENT(OnOpenLayoutTutorialWithIcons, OpenLayoutTutorialWithIcons);
    REEFPOP_BUS_EVENT(OnOpenLayoutChristmas, OpenLayoutChristmas);
    REEFPOP_BUS_EVENT(OnOpenLayoutChristmasGiftBox, OpenLayoutChristmasGiftBox);
};

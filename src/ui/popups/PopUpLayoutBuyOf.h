/*
 * Builds the concrete buy pop-ups from one template, so that each differs only in its family base,
 * the event that opens it and the StoreOffline function it calls. The event and the function are
 * template arguments, fixed at compile time, so an object needs no fields for them. A press runs
 * from the family's buy button through the virtual MakePurchase to Purchase, and the outcome comes
 * back to the base through StoreOffline::OnPurchase.
 */
#pragma once

#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/popups/PopUpLayoutBuyBoostersAbstract.h"
#include "ui/popups/PopUpLayoutBuyPowerUpsAbstract.h"
#include "ui/store/StoreOffline.h"

// The buy pop-up of one item: opens on `Opening`; its buy button (the family's, `Base`) makes `Purchase`.
template <class Base, auto& Opening, void (*Purchase)()>
class PopUpLayoutBuyOf final : public Base {
public:
    void SubscribeToEvents() override {
        Base::SubscribeToEvents();
        // `this->` is needed because OpenLayoutOn is inherited from a base that depends on a
        // template parameter, where an unqualified name is not looked up.
        this->OpenLayoutOn(Opening);
    }

protected:
    void MakePurchase() override { Purchase(); }
};

using PopUpLayoutBuyBoostersLine =
    PopUpLayoutBuyOf<PopUpLayoutBuyBoostersAbstract, EventsHolderPopUpLayouts::OnOpenLayoutBuyBoostersLine,
                     &StoreOffline::BuyBoostersLine>;
using PopUpLayoutBuyBoostersCross =
    PopUpLayoutBuyOf<PopUpLayoutBuyBoostersAbstract, EventsHolderPopUpLayouts::OnOpenLayoutBuyBoostersCross,
                     &StoreOffline::BuyBoostersCross>;
using PopUpLayoutBuyBoostersMine =
    PopUpLayoutBuyOf<PopUpLayoutBuyBoostersAbstract, EventsHolderPopUpLayouts::OnOpenLayoutBuyBoostersMine,
                     &StoreOffline::BuyBoostersMine>;
using PopUpLayoutBuyPowerUpsPistole =
    PopUpLayoutBuyOf<PopUpLayoutBuyPowerUpsAbstract, EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsPistole,
                     &StoreOffline::BuyPowerUpsPistole>;
using PopUpLayoutBuyPowerUpsRockets =
    PopUpLayoutBuyOf<PopUpLayoutBuyPowerUpsAbstract, EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsRockets,
                     &StoreOffline::BuyPowerUpsRockets>;
using PopUpLayoutBuyPowerUpsFan =
    PopUpLayoutBuyOf<PopUpLayoutBuyPowerUpsAbstract, EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsFan,
                     &StoreOffline::BuyPowerUpsFan>;

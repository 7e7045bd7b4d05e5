/*
 * Builds the three concrete power-up buttons from one template, whose arguments supply what the
 * base leaves open: a stock reader, a targeting function and two events. The base decides when
 * each is used, and the arguments are fixed at compile time, so a button holds no extra state.
 */
#pragma once

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/powerups/PowerUpsButtonsAbstract.h"

// The button of one power-up: its stock, its targeting mode, its helper and its buy pop-up.
template <int (*Amount)(), void (*Targeting)(), auto& Helper, auto& Purchase>
class PowerUpsButtonOf final : public PowerUpsButtonsAbstract {
public:
    PowerUpsButtonOf() = default;
    PowerUpsButtonOf(const PowerUpsButtonOf&) = default;

    // Reads the stock anew at each call, so a press acts on the current amount.
    int GetAmount() const override { return Amount(); }
    void SetStateForTouchStateSystem() override { Targeting(); }
    // Helper and Purchase are both plain event references: swapped arguments in an alias could
    // still compile and raise the wrong one.
    void ShowHelper() override { Helper.Raise(); }
    void ToOpenPurchase() override { Purchase.Raise(); }
};

using ButtonPistol =
    PowerUpsButtonOf<&AccessorPlayerData::Pistol, &TouchSystemPlayableObject::ActivateStatePistol,
                     EventsHolderPanels::OnShowPowerUpHelperPistol,
                     EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsPistole>;
using ButtonRockets =
    PowerUpsButtonOf<&AccessorPlayerData::Rocket, &TouchSystemPlayableObject::ActivateStateRockets,
                     EventsHolderPanels::OnShowPowerUpHelperRockets,
                     EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsRockets>;
using ButtonFan = PowerUpsButtonOf<&AccessorPlayerData::Fan, &TouchSystemPlayableObject::ActivateStateFan,
                                   EventsHolderPanels::OnShowPowerUpHelperFan,
                                   EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsFan>;

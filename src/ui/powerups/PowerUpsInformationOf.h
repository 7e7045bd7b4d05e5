/*
 * Builds the three concrete stock badges from one template that takes a stock reader and a change
 * event. The event carries the update: each raise while the badge is enabled runs the base's
 * DefineInformationState, which reads the stock again through GetAmount.
 */
#pragma once

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "ui/powerups/PowerUpsInformationAbstract.h"

// The badge of one power-up: its stock and the event that tells of a change of it.
template <int (*Amount)(), auto& Changed>
class PowerUpsInformationOf final : public PowerUpsInformationAbstract {
public:
    PowerUpsInformationOf() = default;
    PowerUpsInformationOf(const PowerUpsInformationOf&) = default;

    int GetAmount() const override { return Amount(); }
    void SubscribeToEventsAfterEnable() override {
        // The handler takes no amount from the event. Unsubscribing has to name the same object
        // and method as here.
        Changed.Subscribe(this, &PowerUpsInformationAbstract::DefineInformationState);
    }
    void UnsubscribeFromEventsBeforeDisable() override {
        Changed.Unsubscribe(this, &PowerUpsInformationAbstract::DefineInformationState);
    }
};

using InformationPistol =
    PowerUpsInformationOf<&AccessorPlayerData::Pistol, EventsHolderPlayerData::OnUpdatedPowerUpsPistolAmount>;
using InformationRockets = PowerUpsInformationOf<&AccessorPlayerData::Rocket,
                                                 EventsHolderPlayerData::OnUpdatedPowerUpsRocketsAmount>;
using InformationFan =
    PowerUpsInformationOf<&AccessorPlayerData::Fan, EventsHolderPlayerData::OnUpdatedPowerUpsFanAmount>;

/*
 * Changes the player's stock by raising player-data events rather than writing the data itself,
 * and toggles scene objects.
 */
#include "tools/DebugButtonsController.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/GameObject.h"

using Events = EventsHolderPlayerData;

void DebugButtonsController::CoinsAdded() { Events::ChangeCoinAmount(1000); }

// The event takes a difference, so the balance is negated: 250 coins give a change of -250,
// leaving 0.
void DebugButtonsController::RemoveCoins() { Events::ChangeCoinAmount(-AccessorPlayerData::Coins()); }

void DebugButtonsController::ObjectActivityState(engine::GameObject& object) {
    // Tests the state in the hierarchy: an object under an inactive parent counts as inactive, so
    // it is switched on.
    object.SetActive(!object.ActiveInHierarchy());
}

void DebugButtonsController::AddInfinityLives() { Events::ChangeInfinityLifeTimer(60); }

void DebugButtonsController::RemoveBoostersAndPowerups() {
    Events::ChangePowerUpsPistolAmount(-AccessorPlayerData::Pistol());
    Events::ChangePowerUpsRocketsAmount(-AccessorPlayerData::Rocket());
    Events::ChangePowerUpsFanAmount(-AccessorPlayerData::Fan());
    Events::ChangeBoosterRowAmount(-AccessorPlayerData::BoosterRow());
    Events::ChangeBoosterCrossAmount(-AccessorPlayerData::BoosterCross());
    Events::ChangeBoosterMineAmount(-AccessorPlayerData::BoosterMine());
}

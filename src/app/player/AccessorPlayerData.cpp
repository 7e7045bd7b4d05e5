/*
 * Looks up the singleton's player data on each call without caching it, and passes a forced update
 * on as a save request.
 */
#include "app/player/AccessorPlayerData.h"

#include "app/player/PlayerDataSingleton.h"
#include "core/events/EventsHolderPlayerData.h"

PlayerData& AccessorPlayerData::Data() {
    return RequireAsset(PlayerDataSingleton::Require().PlayerData(), "PlayerDataSingleton");
}

void AccessorPlayerData::DataUpdateForceed() {
    EventsHolderPlayerData::SaveRequest();
}

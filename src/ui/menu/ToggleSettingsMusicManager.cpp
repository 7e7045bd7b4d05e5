/*
 * Supplies the music setting to the base switch: read straight from the player data, changed
 * through an event.
 */
#include "ui/menu/ToggleSettingsMusicManager.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"

bool ToggleSettingsMusicManager::StoredState() const {
    return AccessorPlayerData::Music();
}

void ToggleSettingsMusicManager::RaiseChange(bool state) const {
    EventsHolderPlayerData::ChangeMusicVolume(state);
}

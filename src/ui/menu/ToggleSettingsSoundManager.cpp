/*
 * Supplies the sounds setting to the base switch: read straight from the player data, changed
 * through an event.
 */
#include "ui/menu/ToggleSettingsSoundManager.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"

bool ToggleSettingsSoundManager::StoredState() const {
    return AccessorPlayerData::Sounds();
}

void ToggleSettingsSoundManager::RaiseChange(bool state) const {
    EventsHolderPlayerData::ChangeSoundsVolume(state);
}

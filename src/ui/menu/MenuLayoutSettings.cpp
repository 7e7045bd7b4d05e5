/*
 * Each toggle reads the current switch from the player data and sends its opposite as an event.
 */
#include "ui/menu/MenuLayoutSettings.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"

void MenuLayoutSettings::ChangeStateSound() {
    EventsHolderPlayerData::ChangeSoundsVolume(!AccessorPlayerData::Sounds());
}

void MenuLayoutSettings::ChangeStateMusic() {
    EventsHolderPlayerData::ChangeMusicVolume(!AccessorPlayerData::Music());
}

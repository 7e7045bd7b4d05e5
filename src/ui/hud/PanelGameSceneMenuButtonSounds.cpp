/*
 * Reads the sound setting into the toggle while nothing is listening, so opening the menu does not
 * count as a change by the player.
 */
#include "ui/hud/PanelGameSceneMenuButtonSounds.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"

void PanelGameSceneMenuButtonSounds::OnEnable() {
    SetStateForToggle(AccessorPlayerData::Sounds());
    PanelGameSceneMenuButtonToggleAbstract::OnEnable();
}

void PanelGameSceneMenuButtonSounds::SaveData() {
    EventsHolderPlayerData::ChangeSoundsVolume(RequireToggle().IsOn());
}

/*
 * Loads the music setting into the toggle before the base class listens, so showing the saved
 * value neither saves it again nor plays the button sound.
 */
#include "ui/hud/PanelGameSceneMenuButtonMusic.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"

void PanelGameSceneMenuButtonMusic::OnEnable() {
    SetStateForToggle(AccessorPlayerData::Music());
    PanelGameSceneMenuButtonToggleAbstract::OnEnable();
}

void PanelGameSceneMenuButtonMusic::SaveData() {
    EventsHolderPlayerData::ChangeMusicVolume(RequireToggle().IsOn());
}

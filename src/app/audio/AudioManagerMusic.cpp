/*
 * Binds the music player to the music switch and to the two views' initialisation events, whose
 * handlers swap the clip and restart it.
 */
#include "app/audio/AudioManagerMusic.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/SceneSwitcherEventHolder.h"

void AudioManagerMusic::UpdateMusicVolume() {
    // Also run at waking through DefineVolume.
    SetVolume(AccessorPlayerData::Music());
}

void AudioManagerMusic::SubscribeToEvents() {
    EventsHolderPlayerData::OnChangedMusicVolume.Subscribe(this, &AudioManagerMusic::UpdateMusicVolume);
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this, &AudioManagerMusic::PlayMusicSceneMain);
    SceneSwitcherEventHolder::OnInitializedSceneGame.Subscribe(this, &AudioManagerMusic::PlayMusicSceneGame);
}

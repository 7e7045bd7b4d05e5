/*
 * Keeps an effect player's mute state in step with the sounds switch, read at waking through
 * DefineVolume and again at each change.
 */
#include "app/audio/AudioManagerSoundsAbstract.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"

void AudioManagerSoundsAbstract::UpdateSoundsVolume() {
    SetVolume(AccessorPlayerData::Sounds());
}

void AudioManagerSoundsAbstract::SubscribeToEvents() {
    EventsHolderPlayerData::OnChangedSoundsVolume.Subscribe(this,
                                                            &AudioManagerSoundsAbstract::UpdateSoundsVolume);
}

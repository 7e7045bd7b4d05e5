#pragma once

#include "app/audio/AudioManagerAbstract.h"

// Base of the effect players: they follow the player data's sounds switch.
class AudioManagerSoundsAbstract : public AudioManagerAbstract {
public:
    // Mutes or unmutes the source by the sounds switch.
    void UpdateSoundsVolume();

protected:
    AudioManagerSoundsAbstract() = default;
    AudioManagerSoundsAbstract(const AudioManagerSoundsAbstract&) = default;

    // Subscribes UpdateSoundsVolume to the sounds switch's change; players add their cues after it.
    void SubscribeToEvents() override;
    void DefineVolume() override { UpdateSoundsVolume(); }
};

#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"

// One play operation per field-object kind with a sound, each putting its clip on the one source. No cue
// reaches it; the own-clip players serve the cues.
class AudioManagerPlayableObjects final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // The clips in the order of the play operations below.
    struct Clips {
        Clip barrel, bottle, coral, flower, fugu, iced, pearlShell, snailShell, seaUrchin, star, stone,
            treasure, wood;
    };

    AudioManagerPlayableObjects() = default;
    explicit AudioManagerPlayableObjects(Clips clips) : _clips(std::move(clips)) {}

    void PlaySoundBarrel() { SetAudioClip(_clips.barrel); }
    void PlaySoundBottle() { SetAudioClip(_clips.bottle); }
    void PlaySoundCoral() { SetAudioClip(_clips.coral); }
    void PlaySoundFlower() { SetAudioClip(_clips.flower); }
    void PlaySoundFugu() { SetAudioClip(_clips.fugu); }
    void PlaySoundIced() { SetAudioClip(_clips.iced); }
    void PlaySoundPearlShell() { SetAudioClip(_clips.pearlShell); }
    void PlaySoundSnailShell() { SetAudioClip(_clips.snailShell); }
    void PlaySoundSeaUrchin() { SetAudioClip(_clips.seaUrchin); }
    void PlaySoundStar() { SetAudioClip(_clips.star); }
    void PlaySoundStone() { SetAudioClip(_clips.stone); }
    void PlaySoundTreasure() { SetAudioClip(_clips.treasure); }
    void PlaySoundWood() { SetAudioClip(_clips.wood); }

private:
    Clips _clips;
};

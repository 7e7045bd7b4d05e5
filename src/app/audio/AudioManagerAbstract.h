#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Base of every sound player: one sound source on the player's own object, found when the player wakes. The
// player then subscribes (SubscribeToEvents) and takes its mute state from the player data (DefineVolume);
// without a source it does neither, and playing it plays nothing. Muting never stops a sound.
class AudioManagerAbstract : public engine::Component {
public:
    // Once, when the object is first active.
    void Awake() override;

    // Plays the source's current clip from its beginning. Field objects call it on their own player.
    void Play();

    // The source found at waking; null before or without one.
    engine::AudioSource* AudioSource() const { return _audioSource.Get(); }

protected:
    AudioManagerAbstract() = default;
    AudioManagerAbstract(const AudioManagerAbstract&) = default;

    virtual void SubscribeToEvents() {}
    virtual void DefineVolume() {}

    // Puts the clip on the source in place of the one it had and plays it from its beginning; an empty clip
    // leaves the cue silent.
    void SetAudioClip(const std::shared_ptr<const engine::AudioClip>& audioClip);
    // True unmutes the source, false mutes it.
    void SetVolume(bool state);

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

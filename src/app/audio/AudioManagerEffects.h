/*
 * Ties the explosion cue to one clip, restarted on the base's source, so explosions in quick
 * succession do not overlap.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the explosion sound on its cues.
class AudioManagerEffects final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerEffects() = default;
    explicit AudioManagerEffects(Clip explosion) : _explosion(std::move(explosion)) {}

    void PlaySoundExplosion() { SetAudioClip(_explosion); }

protected:
    void SubscribeToEvents() override {
        // The base's subscription keeps the mute state current; skipping it would leave the state
        // read at waking.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnEffectExplosion.Subscribe(this, &AudioManagerEffects::PlaySoundExplosion);
    }

private:
    Clip _explosion;
};

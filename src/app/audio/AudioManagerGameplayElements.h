/*
 * Ties the rope cue to one clip, put on the base's source and played from its start each time.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the rope sound on its cues.
class AudioManagerGameplayElements final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerGameplayElements() = default;
    explicit AudioManagerGameplayElements(Clip rope) : _rope(std::move(rope)) {}

    void PlaySoundRope() { SetAudioClip(_rope); }

protected:
    void SubscribeToEvents() override {
        // The base subscribes the sounds switch; this override must call it or the player stops
        // following that switch.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnRope.Subscribe(this, &AudioManagerGameplayElements::PlaySoundRope);
    }

private:
    Clip _rope;
};

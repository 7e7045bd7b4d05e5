/*
 * Ties the button cue to one clip; a cue arriving while it still sounds starts it again.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the button sound on its cues.
class AudioManagerClick final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerClick() = default;
    explicit AudioManagerClick(Clip button) : _button(std::move(button)) {}

    void PlaySoundButton() { SetAudioClip(_button); }

protected:
    void SubscribeToEvents() override {
        // Keeps the player listening to the sounds switch, which the base subscribes and this
        // override would otherwise drop.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnButton.Subscribe(this, &AudioManagerClick::PlaySoundButton);
    }

private:
    Clip _button;
};

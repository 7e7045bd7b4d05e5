/*
 * Maps the win and purchase cues to their clips on the base's source, where a later cue replaces
 * the clip of an earlier one.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the win and purchase sounds on their cues, on one shared source.
class AudioManagerEvents final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerEvents() = default;
    // Both clips have the same type, so swapping the arguments compiles without complaint.
    AudioManagerEvents(Clip win, Clip buySuccessful)
        : _win(std::move(win)), _buySuccessful(std::move(buySuccessful)) {}

    void PlaySoundWin() { SetAudioClip(_win); }
    void PlaySoundBuySuccessful() { SetAudioClip(_buySuccessful); }

protected:
    void SubscribeToEvents() override {
        // Without the base's call the player would keep the mute state it took at waking.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnWin.Subscribe(this, &AudioManagerEvents::PlaySoundWin);
        EventsHolderAudio::OnBuySuccessful.Subscribe(this, &AudioManagerEvents::PlaySoundBuySuccessful);
    }

private:
    Clip _win;
    Clip _buySuccessful;
};

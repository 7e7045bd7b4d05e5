/*
 * Ties the layout pop-up cue to one clip, which starts over on the base's source at each cue.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the pop-up sound on its cues.
class AudioManagerLayouts final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerLayouts() = default;
    explicit AudioManagerLayouts(Clip popUp) : _popUp(std::move(popUp)) {}

    void PlaySoundPopUp() { SetAudioClip(_popUp); }

protected:
    void SubscribeToEvents() override {
        // Comes from the base so that the sounds switch can still mute and unmute this player
        // after waking.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnLayoutPopUp.Subscribe(this, &AudioManagerLayouts::PlaySoundPopUp);
    }

private:
    Clip _popUp;
};

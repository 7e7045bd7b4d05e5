/*
 * Ties the checker cue to one clip, which a cue puts on the base's source and plays from its
 * start.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the drop-down checker's sound on its cues.
class AudioManagerChecker final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerChecker() = default;
    explicit AudioManagerChecker(Clip checker) : _checker(std::move(checker)) {}

    void PlaySoundChecker() { SetAudioClip(_checker); }

protected:
    void SubscribeToEvents() override {
        // This override replaces the base's, so without the call later changes of the sounds
        // switch would not reach the player.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnEffectChecker.Subscribe(this, &AudioManagerChecker::PlaySoundChecker);
    }

private:
    Clip _checker;
};

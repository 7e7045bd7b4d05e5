/*
 * Maps four cues to four clips. A cue runs its play method, which swaps the clip on the base's
 * single source and starts it, so there is no queue or mixing between them.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the goal, won-star, prize-chest and seasonal-box sounds on their cues. They share one source, so the
// latest cue cuts off the sound before it.
class AudioManagerElements final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerElements() = default;
    // The four clips have one type, so arguments passed in the wrong order still compile and only
    // sound wrong.
    AudioManagerElements(Clip goal, Clip wonStar, Clip prizeChest, Clip christmasBox)
        : _goal(std::move(goal)),
          _wonStar(std::move(wonStar)),
          _prizeChest(std::move(prizeChest)),
          _christmasBox(std::move(christmasBox)) {}

    // A null clip still replaces the one on the source, so such a cue is silent but displaces the
    // earlier sound.
    void PlaySoundGoal() { SetAudioClip(_goal); }
    void PlaySoundWonStar() { SetAudioClip(_wonStar); }
    void PlaySoundPrizeChest() { SetAudioClip(_prizeChest); }
    void PlaySoundChristmasBox() { SetAudioClip(_christmasBox); }

protected:
    void SubscribeToEvents() override {
        // Needed for later changes of the sounds switch to reach this player.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnGoal.Subscribe(this, &AudioManagerElements::PlaySoundGoal);
        EventsHolderAudio::OnWonStar.Subscribe(this, &AudioManagerElements::PlaySoundWonStar);
        EventsHolderAudio::OnPrizeChest.Subscribe(this, &AudioManagerElements::PlaySoundPrizeChest);
        EventsHolderAudio::OnChristmasBox.Subscribe(this, &AudioManagerElements::PlaySoundChristmasBox);
    }

private:
    Clip _goal;
    Clip _wonStar;
    Clip _prizeChest;
    Clip _christmasBox;
};

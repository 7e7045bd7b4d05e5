/*
 * Maps the three power-up cues to their clips on the base's one source, so a power-up used while
 * another still sounds replaces its sound.
 */
#pragma once

#include <memory>

#include "app/audio/AudioManagerSoundsAbstract.h"
#include "core/events/EventsHolderAudio.h"

// Plays the power-up sounds on their cues, on one shared source.
class AudioManagerPowerUps final : public AudioManagerSoundsAbstract {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    AudioManagerPowerUps() = default;
    // The order is pistol, rockets, fan; the shared type means a mix-up compiles unnoticed.
    AudioManagerPowerUps(Clip pistol, Clip rockets, Clip fan)
        : _pistol(std::move(pistol)), _rockets(std::move(rockets)), _fan(std::move(fan)) {}

    void PlaySoundPistol() { SetAudioClip(_pistol); }
    void PlaySoundRokets() { SetAudioClip(_rockets); }
    void PlaySoundFan() { SetAudioClip(_fan); }

protected:
    void SubscribeToEvents() override {
        // Keeps the sounds switch subscribed, which this override would otherwise lose.
        AudioManagerSoundsAbstract::SubscribeToEvents();
        EventsHolderAudio::OnPowerUpPistol.Subscribe(this, &AudioManagerPowerUps::PlaySoundPistol);
        EventsHolderAudio::OnPowerUpRockets.Subscribe(this, &AudioManagerPowerUps::PlaySoundRokets);
        EventsHolderAudio::OnPowerUpFan.Subscribe(this, &AudioManagerPowerUps::PlaySoundFan);
    }

private:
    Clip _pistol;
    Clip _rockets;
    Clip _fan;
};

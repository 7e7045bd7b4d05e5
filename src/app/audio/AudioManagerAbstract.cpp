/*
 * Looks up the source on the player's own object at waking, then sends plays, clip swaps and
 * muting through that one reference.
 */
#include "app/audio/AudioManagerAbstract.h"

#include "engine/scene/GameObject.h"

void AudioManagerAbstract::Awake() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (source == nullptr) return;
    _audioSource = source;
    SubscribeToEvents();
    // Takes the switch's present state now, so the player need not wait for a change event.
    DefineVolume();
}

void AudioManagerAbstract::Play() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Play();
}

void AudioManagerAbstract::SetAudioClip(const std::shared_ptr<const engine::AudioClip>& audioClip) {
    engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) return;
    source->SetClip(audioClip);
    source->Play();
}

void AudioManagerAbstract::SetVolume(bool state) {
    if (engine::AudioSource* source = _audioSource.Get()) source->SetMute(!state);
}

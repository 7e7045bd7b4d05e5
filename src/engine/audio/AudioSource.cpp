/*
 * Turns a component's settings into calls on the runtime's audio backend, using the instance id as
 * the voice. Settings are kept here and handed over in full at Play, while volume and mute changes
 * are also forwarded straight away. Enabling and disabling the component drive Play and Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Returns null without a running runtime, or when create is false and no audio system exists yet.
// Only the two play methods pass true, so stopping or querying never brings up audio.
AudioBackend* AudioSource::Backend(bool create) const {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) return nullptr;
    AudioSystem* system =
        create ? &runtime->GetOrAddSystem<AudioSystem>() : runtime->GetSystem<AudioSystem>();
    return system != nullptr ? &system->Backend() : nullptr;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = Backend(false)) backend->SetVolume(GetInstanceID(), _volume);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (AudioBackend* backend = Backend(false)) backend->SetMute(GetInstanceID(), _mute);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + GetGameObject().Name() + "\" is disabled and cannot play");
        return;
    }
    // Returning here leaves an earlier sound on this voice running.
    if (!_clip) return;
    if (AudioBackend* backend = Backend(true))
        backend->Play(GetInstanceID(), PlayRequest{GetGameObject().Name(), _clip, _loop, _volume, _mute});
}

void AudioSource::Stop() {
    if (AudioBackend* backend = Backend(false)) backend->Stop(GetInstanceID());
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"" + GetGameObject().Name() + "\" is disabled and cannot play");
        return;
    }
    if (!clip) return;
    if (AudioBackend* backend = Backend(true))
        backend->PlayOneShot(PlayRequest{GetGameObject().Name(), std::move(clip), false,
                                         std::clamp(_volume * volumeScale, 0.0f, 1.0f), _mute});
}

bool AudioSource::IsPlaying() const {
    AudioBackend* backend = Backend(false);
    return backend != nullptr && backend->IsPlaying(GetInstanceID());
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine

/*
 * Chooses the runtime's audio backend and keeps `_backend` non-null, which Backend() and OnAnimate
 * rely on when they dereference it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/MixerBackend.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"

namespace engine {

AudioSystem::AudioSystem() {
    Runtime* runtime = Runtime::Current();
    if (runtime != nullptr && !runtime->Options().headless) {
        std::string error;
        _backend = MixerBackend::Open(error);
        if (!_backend) Debug::LogWarning("Audio: " + error + "; sounds are only logged");
    }
    if (!_backend) _backend = std::make_unique<AudioRecorder>();
}

// Takes ownership and destroys the previous backend; null installs a fresh recorder.
void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<AudioRecorder>();
}

AudioRecorder* AudioSystem::Recorder() const {
    return dynamic_cast<AudioRecorder*>(_backend.get());
}

// Passes on the unscaled delta, so the backend's clock does not follow the scaled one.
void AudioSystem::OnAnimate(float /*deltaTime*/, float unscaledDeltaTime) {
    _backend->Advance(unscaledDeltaTime);
}

}  // namespace engine

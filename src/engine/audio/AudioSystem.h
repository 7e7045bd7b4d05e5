#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class AudioRecorder;

// Owns the audio backend of a runtime. Created by the first audio source that plays; headless runs and tests
// get the recorder, other runs SDL_mixer, or the recorder with a warning when there is no audio device.
class AudioSystem final : public RuntimeSystem {
public:
    AudioSystem();

    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() const { return *_backend; }
    // The backend as the recorder, or null when it is another.
    AudioRecorder* Recorder() const;

    // Moves the recorder's clock with the frame.
    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

private:
    std::unique_ptr<AudioBackend> _backend;
};

}  // namespace engine

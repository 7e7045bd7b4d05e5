#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// What a source asks to play. `source` names the player in logs.
struct PlayRequest {
    std::string source;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
};

// Plays clips on voices. A voice is one source's current sound, named by an id the caller chooses
// (a source uses its instance id); playing again on a voice replaces its sound. All calls come from the
// main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;

    virtual void Play(uint64_t voice, const PlayRequest& request) = 0;
    // Plays over whatever the source is playing, untracked.
    virtual void PlayOneShot(const PlayRequest& request) = 0;
    virtual void Stop(uint64_t voice) = 0;
    virtual void SetVolume(uint64_t voice, float volume) = 0;
    // Silences without stopping: the sound goes on and still counts as playing.
    virtual void SetMute(uint64_t voice, bool mute) = 0;
    virtual bool IsPlaying(uint64_t voice) const = 0;
    // Pauses or resumes everything, for the application going to the background.
    virtual void SetPaused(bool paused) = 0;
    // Moves the backend's own clock, for backends that keep one (the recorder); real playback ignores it.
    virtual void Advance(double seconds) { (void)seconds; }
};

}  // namespace engine

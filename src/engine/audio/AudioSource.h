#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioBackend;

// Plays a clip. Muting silences without stopping; disabling the source (or its object) stops it. With
// play-on-awake the clip starts each time the source is enabled.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    // Clamped to 0..1; a playing sound follows at once.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool Loop() const { return _loop; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // Starts the clip from its beginning, replacing what this source plays. A disabled source plays nothing.
    void Play();
    void Stop();
    // Plays a clip over the source's own sound, at the source's volume times `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // The runtime's backend, created on first use when `create`.
    AudioBackend* Backend(bool create) const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = true;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/runtime/SdlSubsystem.h"

struct Mix_Chunk;

namespace engine {

// Real playback through SDL_mixer: each voice takes a mixer channel while it sounds.
class MixerBackend final : public AudioBackend {
public:
    // Opens the audio device, or returns null and says why in `error`.
    static std::unique_ptr<MixerBackend> Open(std::string& error, int channels = 32);
    ~MixerBackend() override;
    MixerBackend(const MixerBackend&) = delete;
    MixerBackend& operator=(const MixerBackend&) = delete;

    std::string_view Name() const override { return "mixer"; }
    void Play(uint64_t voice, const PlayRequest& request) override;
    void PlayOneShot(const PlayRequest& request) override;
    void Stop(uint64_t voice) override;
    void SetVolume(uint64_t voice, float volume) override;
    void SetMute(uint64_t voice, bool mute) override;
    bool IsPlaying(uint64_t voice) const override;
    void SetPaused(bool paused) override;

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // kept alive while the chunk points into `data`
        std::vector<uint8_t> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        float volume = 1.0f;
        bool mute = false;
    };

    MixerBackend() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    int Start(const PlayRequest& request);
    bool Owns(const Voice& voice) const;
    void ApplyVolume(const Voice& voice) const;

    std::map<uint64_t, Converted> _chunks;
    std::map<uint64_t, Voice> _voices;
    int _frequency = 0;
    uint16_t _format = 0;
    int _outputChannels = 0;
    bool _deviceOpen = false;
    SdlSubsystem _audio;  // stopped after the device is closed
};

}  // namespace engine

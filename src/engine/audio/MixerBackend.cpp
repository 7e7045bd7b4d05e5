/*
 * Plays clips through SDL_mixer. Open starts the SDL audio subsystem, then the device, and records
 * the format the device really uses. Play and PlayOneShot go through Start, which gets a converted
 * chunk from ChunkFor and puts it on a free channel. Channels are reused by the mixer, so the
 * voice methods ask Owns whether a channel still plays their sound before they touch it.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/runtime/Debug.h"

namespace engine {

std::unique_ptr<MixerBackend> MixerBackend::Open(std::string& error, int channels) {
    std::unique_ptr<MixerBackend> backend(new MixerBackend());
    // On either failure below the half-built backend is destroyed on return; `_deviceOpen` is
    // still false then, so the destructor makes no mixer calls.
    if (std::string why; !backend->_audio.Start(SDL_INIT_AUDIO, why)) {
        error = "No audio device (" + why + ")";
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("Cannot open the audio device (") + Mix_GetError() + ")";
        return nullptr;
    }
    backend->_deviceOpen = true;
    // The device may not use the requested settings, so ChunkFor converts to the values queried
    // here.
    Mix_QuerySpec(&backend->_frequency, &backend->_format, &backend->_outputChannels);
    Mix_AllocateChannels(std::max(1, channels));
    return backend;
}

MixerBackend::~MixerBackend() {
    if (!_deviceOpen) return;
    // Playback stops before the chunks go, and the chunks are freed while the mixer is still open.
    // Mix_FreeChunk leaves the sample bytes alone, because Mix_QuickLoad_RAW only borrowed them;
    // the `data` vectors release them afterwards.
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : _chunks) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
}

// Converts a clip on first use and caches the result by clip id until the backend is destroyed. A
// failure returns null and is not cached, so the next play tries again.
Mix_Chunk* MixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto it = _chunks.find(clip->Id()); it != _chunks.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::SampleRate, _format,
                                  static_cast<Uint8>(_outputChannels), _frequency);
    if (built < 0) {
        Debug::LogError("Audio: cannot convert '" + clip->Name() + "': " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    converted.clip = clip;
    auto bytes = static_cast<int>(clip->Samples().size() * sizeof(int16_t));
    // SDL converts in place, so the buffer needs room for the largest intermediate size. Going
    // from mono to stereo at the same rate and sample format, 2000 bytes grow to 4000; `len_cvt`
    // gives the final size.
    converted.data.resize(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    if (bytes > 0) std::memcpy(converted.data.data(), clip->Samples().data(), static_cast<size_t>(bytes));
    cvt.buf = converted.data.data();
    cvt.len = bytes;
    if (built > 0 && bytes > 0) {
        if (SDL_ConvertAudio(&cvt) != 0) {
            Debug::LogError("Audio: cannot convert '" + clip->Name() + "': " + SDL_GetError());
            return nullptr;
        }
        converted.data.resize(static_cast<size_t>(cvt.len_cvt));
    }
    if (converted.data.empty()) converted.data.resize(4, 0);  // the mixer refuses empty chunks
    converted.chunk = Mix_QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size()));
    if (converted.chunk == nullptr) {
        Debug::LogError("Audio: cannot load '" + clip->Name() + "': " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted.chunk;
    // Moving the vector hands over its heap buffer, so the chunk's pointer into it stays valid; a
    // copy would leave the chunk pointing at freed memory.
    _chunks.emplace(clip->Id(), std::move(converted));
    return chunk;
}

// Returns the channel, or -1 when nothing was started. A channel keeps the volume of its last use,
// so it is set on each start: 0.8 becomes 102 of the mixer's 128.
int MixerBackend::Start(const PlayRequest& request) {
    if (!request.clip) return -1;
    Mix_Chunk* chunk = ChunkFor(request.clip);
    if (chunk == nullptr) return -1;
    int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0) {
        Debug::LogWarning("Audio: no free channel for '" + request.clip->Name() + "' on " + request.source);
        return -1;
    }
    float volume = request.mute ? 0.0f : std::clamp(request.volume, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    return channel;
}

void MixerBackend::Play(uint64_t voice, const PlayRequest& request) {
    // Ends the voice's earlier sound first, which would otherwise play on with no entry to control
    // it. If Start then fails, the voice has no entry.
    Stop(voice);
    int channel = Start(request);
    if (channel < 0) return;
    // A channel handed out again no longer belongs to the voice that had it before.
    for (auto& [id, other] : _voices)
        if (other.channel == channel) other.channel = -1;
    _voices[voice] = Voice{channel, Mix_GetChunk(channel), request.volume, request.mute};
}

// Keeps no voice entry, so the sound cannot be stopped or changed later. It must still detach a
// voice that had this channel: with the same clip on it, Owns would match the chunk and take the
// one-shot for that voice's sound.
void MixerBackend::PlayOneShot(const PlayRequest& request) {
    int channel = Start(request);
    if (channel < 0) return;
    for (auto& [id, other] : _voices)
        if (other.channel == channel) other.channel = -1;
}

bool MixerBackend::Owns(const Voice& voice) const {
    return voice.channel >= 0 && Mix_Playing(voice.channel) != 0 &&
           Mix_GetChunk(voice.channel) == voice.chunk;
}

void MixerBackend::Stop(uint64_t voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
    _voices.erase(it);
}

// Does nothing once the channel has gone to another sound, whose volume would otherwise change.
void MixerBackend::ApplyVolume(const Voice& voice) const {
    if (!Owns(voice)) return;
    float volume = voice.mute ? 0.0f : std::clamp(voice.volume, 0.0f, 1.0f);
    Mix_Volume(voice.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void MixerBackend::SetVolume(uint64_t voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.volume = volume;
    ApplyVolume(it->second);
}

// The wanted volume is kept apart from the mute flag, so unmuting brings back the latest SetVolume
// value, even one set while muted.
void MixerBackend::SetMute(uint64_t voice, bool mute) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.mute = mute;
    ApplyVolume(it->second);
}

// Mix_Playing also counts paused channels, so a voice held by SetPaused still reports true.
bool MixerBackend::IsPlaying(uint64_t voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && Owns(it->second);
}

void MixerBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine

/*
 * Builds immutable clips from float samples or WAV files. Both factories end in the same
 * constructor, which takes finished 16-bit samples and draws a fresh id from a shared counter. SDL
 * does the decoding and conversion, and its failures become std::runtime_error.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
// Atomic, so clips built on different threads still get distinct ids.
std::atomic<uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : _name(std::move(name)), _samples(std::move(samples)), _id(nextClipId++) {}

std::shared_ptr<const AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamping comes first because a scaled value beyond 16 bits would not survive the cast:
        // 1.5 becomes 1.0, then 32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<const AudioClip>(std::move(name), std::move(pcm));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr)
        throw std::runtime_error("Audio: cannot read '" + path + "': " + SDL_GetError());
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, SampleRate);
    if (built < 0) {
        SDL_FreeWAV(buffer);
        throw std::runtime_error("Audio: cannot convert '" + path + "': " + SDL_GetError());
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0)
        throw std::runtime_error("Audio: cannot convert '" + path + "': " + SDL_GetError());
    // Zero from SDL_BuildAudioCVT means the data already has the target format, so len_cvt is not
    // set and the loaded length counts.
    size_t bytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(bytes / sizeof(int16_t));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    // "sounds/hit.wav" gives "hit"; without a slash, npos + 1 wraps to 0 and keeps the whole path.
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine

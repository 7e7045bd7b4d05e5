#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory: mono 16-bit samples at `SampleRate`. Clips are immutable and shared by the sources
// that play them.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    AudioClip(std::string name, std::vector<int16_t> samples);

    // Samples in -1..1 (clamped).
    static std::shared_ptr<const AudioClip> FromFloats(std::string name, const std::vector<float>& samples);
    // Reads a WAV file of any format SDL understands, mixed down to mono and resampled.
    // Throws std::runtime_error naming the file when it cannot be read.
    static std::shared_ptr<const AudioClip> FromWav(const std::string& path);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const { return _samples; }
    // Length in seconds.
    double Length() const { return static_cast<double>(_samples.size()) / SampleRate; }
    // Never reused, so backends can cache their converted copies by it.
    uint64_t Id() const { return _id; }

private:
    std::string _name;
    std::vector<int16_t> _samples;
    uint64_t _id;
};

}  // namespace engine

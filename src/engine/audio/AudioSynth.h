#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Loudness over a sound's life: a rise, a fall to the sustain level, and a fade at the end.
struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.05f;    // seconds
    float sustain = 0.7f;   // 0..1 of the peak
    float release = 0.08f;  // seconds, taken from the end of the sound
};

// One voice of a synthesised sound. The pitch glides from `startFrequency` to `endFrequency`
// (equal for a steady tone); noise ignores the pitch.
struct SynthSpec {
    Waveform waveform = Waveform::Sine;
    float startFrequency = 440.0f;  // Hz
    float endFrequency = 440.0f;    // Hz
    float duration = 0.2f;          // seconds
    float volume = 0.8f;            // peak, 0..1
    Envelope envelope;
    float startTime = 0.0f;  // seconds into the clip, for layered sounds
    uint32_t seed = 1;       // noise is the same for the same seed
};

// Makes clips from a few parameters, so the game ships no sound files.
class AudioSynth {
public:
    // Layers the voices (summed, clipped to -1..1) into one clip as long as the latest voice ends.
    static std::shared_ptr<const AudioClip> Make(std::string name, const std::vector<SynthSpec>& voices);

    static std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float duration,
                                                 Waveform waveform = Waveform::Sine, float volume = 0.8f,
                                                 Envelope envelope = {});
    static std::shared_ptr<const AudioClip> Sweep(std::string name, float fromFrequency, float toFrequency,
                                                  float duration, Waveform waveform = Waveform::Sine,
                                                  float volume = 0.8f, Envelope envelope = {});
    static std::shared_ptr<const AudioClip> NoiseBurst(std::string name, float duration, float volume = 0.6f,
                                                       Envelope envelope = {0.002f, 0.03f, 0.3f, 0.1f},
                                                       uint32_t seed = 1);

    // The envelope's gain at time t of a sound lasting `duration`.
    static float Gain(const Envelope& envelope, float t, float duration);
};

}  // namespace engine

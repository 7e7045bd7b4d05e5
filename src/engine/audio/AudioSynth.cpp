/*
 * Synthesises sounds by computing their samples in memory. Tone, Sweep and NoiseBurst each fill
 * one SynthSpec and hand it to Make, which checks the voices, sizes one buffer to the latest end
 * and adds each voice into it as oscillator value times volume times envelope gain.
 * AudioClip::FromFloats then turns the float mix into a clip. Oscillator and noise state live only
 * inside one Make call, so voices do not disturb each other.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float MaxDuration = 30.0f;

// Expects a phase within one cycle, 0..1, and gives a value in -1..1. The triangle, for example,
// runs from -1 at phase 0 to 1 at 0.5 and is back at 0 at 0.75. Noise ignores the phase and
// advances the caller's state, which must therefore persist from sample to sample.
float Oscillator(Waveform waveform, float phase, uint32_t& noise) {
    switch (waveform) {
        case Waveform::Sine:
            return std::sin(2.0f * Mathf::PI * phase);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            // xorshift32: cheap, and the same seed gives the same burst.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

// The comparisons are negated so that NaN fails them too. Start and duration are each capped at
// MaxDuration, which bounds the mix buffer at 60 seconds.
void Check(const SynthSpec& v) {
    if (!(v.duration > 0.0f) || v.duration > MaxDuration || !(v.startTime >= 0.0f) ||
        v.startTime > MaxDuration)
        throw std::invalid_argument("AudioSynth: a voice must last 0.." + std::to_string(MaxDuration) +
                                    " s and start within that time");
    if (v.waveform != Waveform::Noise && (!(v.startFrequency > 0.0f) || !(v.endFrequency > 0.0f)))
        throw std::invalid_argument("AudioSynth: frequencies must be above 0 Hz");
}

}  // namespace

// The release multiplies the level reached by then, so it also fades a sound too short to finish
// its attack or decay. With the default envelope and a duration of 0.2, t = 0.03 is halfway
// through the decay and gives 0.85; at t = 0.16 half the release is left, giving 0.7 * 0.5 = 0.35.
float AudioSynth::Gain(const Envelope& e, float t, float duration) {
    if (t < 0.0f || t > duration) return 0.0f;
    float sustain = Mathf::Clamp01(e.sustain);
    float level;
    if (e.attack > 0.0f && t < e.attack)
        level = t / e.attack;
    else if (e.decay > 0.0f && t < e.attack + e.decay)
        level = 1.0f - (1.0f - sustain) * (t - e.attack) / e.decay;
    else
        level = sustain;
    float untilEnd = duration - t;
    if (e.release > 0.0f && untilEnd < e.release) level *= untilEnd / e.release;
    return level;
}

std::shared_ptr<const AudioClip> AudioSynth::Make(std::string name, const std::vector<SynthSpec>& voices) {
    float end = 0.0f;
    for (const SynthSpec& v : voices) {
        Check(v);
        end = std::max(end, v.startTime + v.duration);
    }
    std::vector<float> mix(static_cast<size_t>(std::ceil(end * AudioClip::SampleRate)), 0.0f);
    const float dt = 1.0f / AudioClip::SampleRate;
    for (const SynthSpec& v : voices) {
        auto first = static_cast<size_t>(v.startTime * AudioClip::SampleRate);
        auto count = static_cast<size_t>(v.duration * AudioClip::SampleRate);
        // Xorshift never leaves zero, so a zero seed is replaced by 1.
        uint32_t noise = v.seed == 0 ? 1u : v.seed;
        float phase = 0.0f;
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            float t = static_cast<float>(i) * dt;
            // An exponential glide sounds even across octaves.
            float frequency = v.startFrequency * std::pow(v.endFrequency / v.startFrequency, t / v.duration);
            mix[first + i] +=
                Oscillator(v.waveform, phase, noise) * v.volume * Gain(v.envelope, t, v.duration);
            // Adding up the phase, instead of computing frequency times t, keeps the wave
            // continuous while the pitch glides. Dropping the whole part holds it in the range
            // Oscillator expects.
            phase += frequency * dt;
            phase -= std::floor(phase);
        }
    }
    return AudioClip::FromFloats(std::move(name), mix);
}

std::shared_ptr<const AudioClip> AudioSynth::Tone(std::string name, float frequency, float duration,
                                                  Waveform waveform, float volume, Envelope envelope) {
    return Sweep(std::move(name), frequency, frequency, duration, waveform, volume, envelope);
}

std::shared_ptr<const AudioClip> AudioSynth::Sweep(std::string name, float fromFrequency, float toFrequency,
                                                   float duration, Waveform waveform, float volume,
                                                   Envelope envelope) {
    SynthSpec spec;
    spec.waveform = waveform;
    spec.startFrequency = fromFrequency;
    spec.endFrequency = toFrequency;
    spec.duration = duration;
    spec.volume = volume;
    spec.envelope = envelope;
    return Make(std::move(name), {spec});
}

std::shared_ptr<const AudioClip> AudioSynth::NoiseBurst(std::string name, float duration, float volume,
                                                        Envelope envelope, uint32_t seed) {
    SynthSpec spec;
    spec.waveform = Waveform::Noise;
    spec.duration = duration;
    spec.volume = volume;
    spec.envelope = envelope;
    spec.seed = seed;
    return Make(std::move(name), {spec});
}

}  // namespace engine

/*
 * Synthesizes the game's sounds in code instead of reading sound files. Note turns a pitch and a
 * beat into one synth voice, Tune and Chord collect voices, and AudioSynth makes a clip from them.
 * The functions without parameters keep their clip in a static local, so it is made on the first
 * call and shared by later ones; Removal depends on its arguments and asks for a clip anew on each
 * call.
 */
#include "content/scenes/SoundClips.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/AudioSynth.h"

namespace content::SoundClips {

namespace {

using engine::AudioSynth;
using engine::SynthSpec;
using engine::Waveform;

// A note of a tune: `semitones` from A4, starting at `beat` (in eighths) and lasting `length` eighths.
SynthSpec Note(int semitones, float beat, float length, float eighth, Waveform waveform, float volume) {
    // Twelve semitones double the frequency: 3 gives 440 * 2^(3/12), about 523 Hz, and -24 gives
    // 110 Hz. Start and end frequency are equal, so the pitch does not slide. A note at beat 2
    // with length 2 and an eighth of 0.25 s starts at 0.5 s and lasts 0.5 s.
    SynthSpec spec;
    spec.waveform = waveform;
    spec.startFrequency = spec.endFrequency = 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
    spec.startTime = beat * eighth;
    spec.duration = length * eighth;
    spec.volume = volume;
    spec.envelope = {0.01f, 0.08f, 0.6f, 0.06f};
    return spec;
}

// A one-bar loop: a melody over a bass line, each a list of (semitones, beat, length).
Clip Tune(const char* name, const std::vector<std::vector<float>>& melody,
          const std::vector<std::vector<float>>& bass, float eighth) {
    std::vector<SynthSpec> voices;
    // Every entry must hold at least three numbers, as they are read without a check, and a
    // fractional semitone is cut to a whole one. The melody gets more volume than the bass (0.28
    // against 0.22) and another waveform, which keeps the two apart.
    for (const auto& n : melody) {
        voices.push_back(Note(static_cast<int>(n[0]), n[1], n[2], eighth, Waveform::Triangle, 0.28f));
    }
    for (const auto& n : bass) {
        voices.push_back(Note(static_cast<int>(n[0]), n[1], n[2], eighth, Waveform::Sine, 0.22f));
    }
    return AudioSynth::Make(name, voices);
}

// Staggers the notes by step instead of striking them together; they overlap as long as the step
// is shorter than the duration. Win starts its four notes at 0, 0.11, 0.22 and 0.33 s, and the
// last ends at 0.83 s.
Clip Chord(const char* name, std::initializer_list<float> frequencies, float duration, float step) {
    std::vector<SynthSpec> voices;
    float start = 0.0f;
    for (float frequency : frequencies) {
        SynthSpec spec;
        spec.waveform = Waveform::Triangle;
        spec.startFrequency = spec.endFrequency = frequency;
        spec.startTime = start;
        spec.duration = duration;
        spec.volume = 0.35f;
        voices.push_back(spec);
        start += step;
    }
    return AudioSynth::Make(name, voices);
}

}  // namespace

Clip PopUp() {
    static const Clip clip = AudioSynth::Sweep("PopUp", 520.0f, 880.0f, 0.12f, Waveform::Sine, 0.5f);
    return clip;
}

Clip Win() {
    static const Clip clip = Chord("Win", {523.25f, 659.25f, 783.99f, 1046.5f}, 0.5f, 0.11f);
    return clip;
}

Clip BuySuccessful() {
    static const Clip clip = Chord("BuySuccessful", {880.0f, 1318.5f}, 0.2f, 0.08f);
    return clip;
}

Clip Button() {
    static const Clip clip =
        AudioSynth::Tone("Button", 660.0f, 0.05f, Waveform::Square, 0.25f, {0.002f, 0.02f, 0.3f, 0.02f});
    return clip;
}

// Falls from 300 to 140 Hz, while the other sweeps here rise.
Clip Rope() {
    static const Clip clip = AudioSynth::Sweep("Rope", 300.0f, 140.0f, 0.25f, Waveform::Saw, 0.3f);
    return clip;
}

Clip Goal() {
    static const Clip clip = AudioSynth::Sweep("Goal", 700.0f, 1400.0f, 0.15f, Waveform::Triangle, 0.4f);
    return clip;
}

Clip WonStar() {
    static const Clip clip = Chord("WonStar", {987.77f, 1318.5f, 1975.5f}, 0.3f, 0.06f);
    return clip;
}

Clip PrizeChest() {
    static const Clip clip = Chord("PrizeChest", {392.0f, 493.88f, 587.33f, 783.99f}, 0.45f, 0.09f);
    return clip;
}

Clip ChristmasBox() {
    static const Clip clip = Chord("ChristmasBox", {1046.5f, 1318.5f, 1568.0f, 2093.0f}, 0.35f, 0.07f);
    return clip;
}

Clip Pistol() {
    static const Clip clip = AudioSynth::NoiseBurst("Pistol", 0.12f, 0.6f);
    return clip;
}

Clip Rockets() {
    static const Clip clip = AudioSynth::Sweep("Rockets", 200.0f, 1200.0f, 0.45f, Waveform::Saw, 0.35f);
    return clip;
}

Clip Fan() {
    static const Clip clip = AudioSynth::NoiseBurst("Fan", 0.6f, 0.35f, {0.15f, 0.1f, 0.8f, 0.2f}, 7);
    return clip;
}

Clip Checker() {
    static const Clip clip = AudioSynth::Tone("Checker", 1200.0f, 0.08f, Waveform::Sine, 0.4f);
    return clip;
}

Clip Explosion() {
    static const Clip clip = AudioSynth::NoiseBurst("Explosion", 0.5f, 0.7f, {0.002f, 0.1f, 0.4f, 0.25f}, 3);
    return clip;
}

Clip Removal(const char* name, float brightness) {
    const float frequency = 180.0f + 600.0f * brightness;
    return AudioSynth::Make(name, {SynthSpec{Waveform::Sine, frequency, frequency * 0.6f, 0.14f, 0.45f,
                                             engine::Envelope{0.002f, 0.05f, 0.3f, 0.05f}, 0.0f, 1},
                                   SynthSpec{Waveform::Noise, 0.0f, 0.0f, 0.05f, 0.2f,
                                             engine::Envelope{0.001f, 0.02f, 0.2f, 0.02f}, 0.0f, 11}});
}

// Melody and bass both end at beat 16, or 4 s, so neither line falls silent before the other when
// the music loops.
Clip MusicMain() {
    // A calm arpeggio in C major over a slow bass: 16 eighths at 0.25 s.
    static const Clip clip =
        Tune("MusicMain",
             {{3, 0, 2}, {7, 2, 2}, {10, 4, 2}, {7, 6, 2}, {5, 8, 2}, {8, 10, 2}, {12, 12, 2}, {8, 14, 2}},
             {{-21, 0, 8}, {-16, 8, 8}}, 0.25f);
    return clip;
}

// Sixteen eighths at 0.18 s make 2.88 s; as in MusicMain, an edited tune should keep both lines
// ending at beat 16.
Clip MusicGame() {
    // A livelier line in A minor: 16 eighths at 0.18 s.
    static const Clip clip = Tune("MusicGame",
                                  {{0, 0, 1},
                                   {3, 1, 1},
                                   {7, 2, 2},
                                   {5, 4, 1},
                                   {3, 5, 1},
                                   {0, 6, 2},
                                   {-2, 8, 1},
                                   {0, 9, 1},
                                   {3, 10, 2},
                                   {7, 12, 1},
                                   {8, 13, 1},
                                   {7, 14, 2}},
                                  {{-24, 0, 4}, {-19, 4, 4}, {-22, 8, 4}, {-17, 12, 4}}, 0.18f);
    return clip;
}

}  // namespace content::SoundClips

/*
 * Checks generated sounds by measuring their samples: pitch from sign changes, loudness from peaks
 * or mean level, and length from the clip. It also checks the envelope curve at chosen times, the
 * refusal of bad voice settings, and the loading of a WAV file that the test writes itself.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSynth.h"

using namespace engine;

namespace {

// Sign changes per second over a stretch of samples: twice the frequency of a clean wave.
double CrossingsPerSecond(const AudioClip& clip, double from, double to) {
    // Counts neighbouring samples of different sign, with zero taken as positive, and divides by
    // the length of the stretch. A 440 Hz tone from 0.05 s to 0.45 s crosses about 352 times, and
    // 352 / 0.4 = 880.
    const auto& s = clip.Samples();
    auto a = static_cast<size_t>(from * AudioClip::SampleRate),
         b = static_cast<size_t>(to * AudioClip::SampleRate);
    int crossings = 0;
    // Starts at a + 1 because each step looks back one sample; the second bound stops at the end
    // of a short clip.
    for (size_t i = a + 1; i < b && i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return crossings / (to - from);
}

void WriteWav(const std::filesystem::path& path, int rate, int channels,
              const std::vector<int16_t>& interleaved) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto bytes = static_cast<uint32_t>(interleaved.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header remain, plus the samples.
    // The stereo second below has 88200 bytes of samples, so it writes 88236.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is plain PCM.
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 22050 Hz in stereo gives 88200 and 4.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(interleaved.data()), bytes);
}

}  // namespace

TEST(AudioSynth, ToneHasItsPitchAndLength) {
    // The envelope has no attack, decay or release and a sustain of 1, so the peak shows the
    // volume of 0.8 unchanged.
    auto tone = AudioSynth::Tone("beep", 440.0f, 0.5f, Waveform::Sine, 0.8f, {0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_EQ(tone->Name(), "beep");
    EXPECT_NEAR(tone->Length(), 0.5, 1e-3);
    EXPECT_NEAR(CrossingsPerSecond(*tone, 0.05, 0.45), 880.0, 10.0);
    int16_t peak = 0;
    for (int16_t s : tone->Samples()) peak = std::max<int16_t>(peak, s);
    EXPECT_NEAR(peak / 32767.0, 0.8, 0.01);
}

TEST(AudioSynth, SweepGlidesFromOnePitchToTheOther) {
    auto sweep = AudioSynth::Sweep("rise", 200.0f, 1600.0f, 1.0f, Waveform::Square);
    double start = CrossingsPerSecond(*sweep, 0.0, 0.1), end = CrossingsPerSecond(*sweep, 0.9, 1.0);
    // A wave crosses zero twice per cycle, so 200 Hz means 400 at the very start and 1600 Hz means
    // 3200 at the very end. The limits leave room for the glide within each 0.1 s.
    EXPECT_LT(start, 600.0);
    EXPECT_GT(end, 2600.0);
}

TEST(AudioSynth, EnvelopeRisesFallsSustainsAndReleases) {
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t;
        float gain;
    };
    // The sound lasts 1 s: the gain rises until 0.1, falls to 0.5 by 0.2, holds, and is released
    // over the last 0.2 s. At 0.9 half of the release is over, which leaves 0.25. From the end
    // onwards the gain is 0.
    const Case cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                          {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {1.5f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(AudioSynth::Gain(e, c.t, 1.0f), c.gain, 1e-4f) << "t=" << c.t;
}

TEST(AudioSynth, NoiseBurstIsLoudAndRepeatsForTheSameSeed) {
    auto a = AudioSynth::NoiseBurst("pop", 0.2f, 0.6f, {}, 7);
    auto b = AudioSynth::NoiseBurst("pop", 0.2f, 0.6f, {}, 7);
    auto c = AudioSynth::NoiseBurst("pop", 0.2f, 0.6f, {}, 8);
    EXPECT_EQ(a->Samples(), b->Samples());
    EXPECT_NE(a->Samples(), c->Samples());
    double energy = 0;
    for (int16_t s : a->Samples()) energy += std::abs(s);
    EXPECT_GT(energy / static_cast<double>(a->Samples().size()), 3000.0);
}

TEST(AudioSynth, LayersStartAtTheirOwnTimeAndBadVoicesAreRefused) {
    SynthSpec low, high;
    low.duration = 0.1f;
    high.startTime = 0.3f;
    high.duration = 0.1f;
    auto chord = AudioSynth::Make("two", {low, high});
    // The length runs to the end of the last voice: 0.3 + 0.1 = 0.4.
    EXPECT_NEAR(chord->Length(), 0.4, 1e-3);
    // Silence between the two voices.
    EXPECT_EQ(chord->Samples()[static_cast<size_t>(0.2 * AudioClip::SampleRate)], 0);

    SynthSpec bad;
    bad.duration = -1.0f;
    EXPECT_THROW(AudioSynth::Make("bad", {bad}), std::invalid_argument);
    // The duration is made valid again, so that the zero frequency alone causes the second
    // refusal.
    bad.duration = 0.1f;
    bad.startFrequency = 0.0f;
    EXPECT_THROW(AudioSynth::Make("bad", {bad}), std::invalid_argument);
}

TEST(AudioClipWav, ReadsAnyFormatIntoMonoAtTheEngineRate) {
    auto path = std::filesystem::temp_directory_path() / "reefpop_clip_test.wav";
    std::vector<int16_t> stereo;
    for (int i = 0; i < 22050; ++i) {  // one second at 22050 Hz, left loud, right silent
        stereo.push_back(static_cast<int16_t>(i % 100 < 50 ? 20000 : -20000));
        stereo.push_back(0);
    }
    WriteWav(path, 22050, 2, stereo);
    auto clip = AudioClip::FromWav(path.string());
    // Removed before the checks, so a failed one leaves no file behind.
    std::filesystem::remove(path);
    EXPECT_EQ(clip->Name(), "reefpop_clip_test");
    EXPECT_NEAR(clip->Length(), 1.0, 0.01);
    int16_t peak = 0;
    for (int16_t s : clip->Samples()) peak = std::max(peak, s);
    // An equal mix of 20000 and 0 is about 10000, so 5000 leaves room for resampling, while the
    // silent channel alone would stay near 0.
    EXPECT_GT(peak, 5000);  // the two channels are mixed, not dropped

    EXPECT_THROW(AudioClip::FromWav("/nonexistent/sound.wav"), std::runtime_error);
}

/*
 * Tests two audio backends that take the same play, mute and stop calls, with voices addressed by
 * integer id. The recorder logs each action and moves on only through Advance, so its tests set
 * the time by hand. The mixer is opened on SDL's dummy driver and is asked which voices are
 * playing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/MixerBackend.h"

using namespace engine;

namespace {
PlayRequest Request(const std::string& source, std::shared_ptr<const AudioClip> clip, bool loop = false) {
    PlayRequest r;
    r.source = source;
    r.clip = std::move(clip);
    r.loop = loop;
    return r;
}
}  // namespace

TEST(AudioRecorder, LogsPlayMuteAndStopPerSource) {
    AudioRecorder recorder;
    auto pop = AudioSynth::Tone("pop", 600.0f, 0.25f);
    recorder.Play(1, Request("Ball", pop));
    recorder.Advance(0.1);
    recorder.SetMute(1, true);
    recorder.SetMute(1, true);  // no change, no entry
    EXPECT_TRUE(recorder.IsPlaying(1));
    recorder.SetMute(1, false);
    recorder.Stop(1);
    EXPECT_FALSE(recorder.IsPlaying(1));

    using A = AudioRecorder::Action;
    const std::vector<A> expected{A::Play, A::Mute, A::Unmute, A::Stop};
    // Asserted rather than expected, so the loop below cannot index past the entries.
    ASSERT_EQ(recorder.Entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(recorder.Entries()[i].action, expected[i]) << ToString(expected[i]);
        EXPECT_EQ(recorder.Entries()[i].source, "Ball");
        EXPECT_EQ(recorder.Entries()[i].clip, "pop");
    }
    // Entry 1 is the mute, made after 0.1 s had been advanced.
    EXPECT_DOUBLE_EQ(recorder.Entries()[1].time, 0.1);
}

TEST(AudioRecorder, SoundsEndAfterTheirLengthUnlessLoopedOrPaused) {
    AudioRecorder recorder;
    auto clip = AudioSynth::Tone("note", 440.0f, 0.5f);
    recorder.Play(1, Request("Once", clip));
    recorder.Play(2, Request("Music", clip, true));
    recorder.Advance(0.3);
    recorder.SetPaused(true);
    // Time spent paused does not count: voice 1 has played 0.3 s of its 0.5 s. The 0.3 s after the
    // pause bring it to 0.6 s and end it, while the looped voice 2 goes on.
    recorder.Advance(1.0);
    EXPECT_TRUE(recorder.IsPlaying(1));
    recorder.SetPaused(false);
    recorder.Advance(0.3);
    EXPECT_FALSE(recorder.IsPlaying(1));
    EXPECT_TRUE(recorder.IsPlaying(2));
    // A stop after the sound ended is not logged as a stop.
    recorder.Stop(1);
    EXPECT_TRUE(recorder.EntriesOf(AudioRecorder::Action::Stop).empty());
}

TEST(MixerBackend, PlaysOnTheDummyDeviceAndKeepsVoicesApart) {
    // Must come before Open, since SDL reads the variable when audio starts. The final 0 keeps a
    // driver that the environment already names.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto mixer = MixerBackend::Open(error);
    ASSERT_TRUE(mixer) << error;
    auto music = AudioSynth::Tone("music", 220.0f, 0.5f);
    auto pop = AudioSynth::Tone("pop", 880.0f, 0.5f);
    // Both voices loop, so neither can run out while the checks are made.
    mixer->Play(1, Request("Music", music, true));
    mixer->Play(2, Request("Ball", pop, true));
    EXPECT_TRUE(mixer->IsPlaying(1));
    EXPECT_TRUE(mixer->IsPlaying(2));
    mixer->SetMute(1, true);
    EXPECT_TRUE(mixer->IsPlaying(1));
    mixer->Stop(1);
    EXPECT_FALSE(mixer->IsPlaying(1));
    EXPECT_TRUE(mixer->IsPlaying(2));
    // A one-shot has no id and must leave voice 2 from the same source alone.
    mixer->PlayOneShot(Request("Ball", pop));
    EXPECT_TRUE(mixer->IsPlaying(2));
    // An id that was never played counts as not playing.
    EXPECT_FALSE(mixer->IsPlaying(99));
}

/*
 * Drives AudioSource components in a headless run and checks what reached the AudioRecorder. The
 * fixture owns the harness, builds sources and gives access to the recorder's entries. The tests
 * then play, mute, stop, disable and re-enable the sources, comparing both IsPlaying and the order
 * of the logged actions.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using namespace engine;
using Action = AudioRecorder::Action;

class AudioSourcePlayback : public ::testing::Test {
protected:
    // The object stays inactive until the end, so the flag and the clip are set before the
    // activation that may start playback. The clip is named after the object, as in "Pop-clip" for
    // "Pop".
    AudioSource& MakeSource(const std::string& name, float seconds, bool playOnAwake = false) {
        GameObject& object = CreateGameObject(name);
        object.SetActive(false);
        auto& source = object.AddComponent<AudioSource>();
        source.SetPlayOnAwake(playOnAwake);
        source.SetClip(AudioSynth::Tone(name + "-clip", 440.0f, seconds));
        object.SetActive(true);
        return source;
    }
    // Needs the audio system to hold a recorder, which it does in these headless runs.
    AudioRecorder& Recorder() { return *harness.Runtime().GetOrAddSystem<AudioSystem>().Recorder(); }

    support::HeadlessHarness harness;
};

TEST_F(AudioSourcePlayback, HeadlessRunsRecordWhatPlaysOnWhichSource) {
    AudioSource& music = MakeSource("Music", 2.0f);
    AudioSource& pop = MakeSource("Pop", 0.1f);
    music.SetLoop(true);
    music.Play();
    pop.Play();
    music.SetMute(true);
    harness.RunSeconds(0.5);
    EXPECT_TRUE(music.IsPlaying());  // muted, not stopped
    EXPECT_FALSE(pop.IsPlaying());   // over after its 0.1 s
    music.SetVolume(0.25f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    std::vector<std::pair<Action, std::string>> seen;
    for (const auto& e : Recorder().Entries()) seen.emplace_back(e.action, e.source);
    // Pop has no Stop entry: it ran out by itself, and that is not logged as a stop.
    const std::vector<std::pair<Action, std::string>> expected{{Action::Play, "Music"},
                                                               {Action::Play, "Pop"},
                                                               {Action::Mute, "Music"},
                                                               {Action::Volume, "Music"},
                                                               {Action::Stop, "Music"}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Recorder().Entries()[0].loop);
    EXPECT_EQ(Recorder().Entries()[1].clip, "Pop-clip");
    EXPECT_FLOAT_EQ(Recorder().Entries()[3].volume, 0.25f);
}

TEST_F(AudioSourcePlayback, PlayOnAwakeStartsOnEnableAndDisablingStops) {
    AudioSource& ambient = MakeSource("Ambient", 5.0f, true);
    EXPECT_TRUE(ambient.IsPlaying());
    ambient.GetGameObject().SetActive(false);
    EXPECT_FALSE(ambient.IsPlaying());
    ambient.GetGameObject().SetActive(true);
    EXPECT_TRUE(ambient.IsPlaying());
    // Play is logged twice, for the activation in MakeSource and for the one above. The
    // deactivation between them gives the single Stop.
    EXPECT_EQ(Recorder().EntriesOf(Action::Play).size(), 2u);
    EXPECT_EQ(Recorder().EntriesOf(Action::Stop).size(), 1u);
}

TEST_F(AudioSourcePlayback, DisabledSourcesDoNotPlayAndOneShotsLayer) {
    support::LogCapture log;
    AudioSource& source = MakeSource("Button", 1.0f);
    // This turns off the component, not its object. Play is then refused with a log line rather
    // than put off until the source is enabled, so the test has to call it again.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains("cannot play"));
    source.SetEnabled(true);
    source.Play();
    source.SetVolume(0.5f);
    source.PlayOneShot(AudioSynth::NoiseBurst("click", 0.05f), 0.5f);
    // The one-shot sounds on top of the source's own clip and does not replace it.
    EXPECT_TRUE(source.IsPlaying());
    auto shots = Recorder().EntriesOf(Action::PlayOneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "click");
    // The source's volume scales the shot's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
}

/*
 * Raises audio, view and settings events and checks what three audio players do with them. The
 * fixture first constructs a player record with the sound and music switches, then puts the
 * players under an inactive container that is handed to the manager. A cue reaches them once the
 * manager's Initialize has run, so most tests call that before raising anything. Results are read
 * in two places: the recorder lists the plays in order, and the sources tell whether they are
 * muted or still playing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgressRun.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerElements.h"
#include "app/audio/AudioManagerMusic.h"
#include "app/audio/AudioManagerOwnClip.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::AudioRecorder;

// The tone is the same for each clip; the name alone tells them apart, because it is what the
// recorder's entries and the expected lists compare.
std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    return engine::AudioSynth::Tone(name, 440.0f, 0.5f);
}

// The audio singleton with a music player, the elements' player and the stone's own-clip player under its
// inactive container, on a player with the given switches.
struct AudioPlayersTest : testing::Test {
    void SetUp() override { Build(true, true); }

    void Build(bool sounds, bool music) {
        // The record has to exist before the players do, since their mute state at start comes
        // from its switches.
        run.ConstructPlayer([&](EvilPlayerProgressContainer& record) {
            record.sounds = sounds;
            record.music = music;
        });
        engine::GameObject& root = engine::CreateGameObject("AudioManager");
        engine::GameObject& container = engine::CreateGameObject("Players", &root.GetTransform());
        // Switched off before the players are added, so they are put together under an inactive
        // parent and stay idle until Initialize.
        container.SetActive(false);
        manager = &root.AddComponent<AudioManager>(&container);
        // Music and elements choose between several clips passed to their constructors, so their
        // sources start without one. The stone player has a single clip, which sits on the source
        // itself.
        musicPlayer = &AddPlayer<AudioManagerMusic>(container, "Music", nullptr, Clip("main"), Clip("game"));
        elements = &AddPlayer<AudioManagerElements>(container, "Elements", nullptr, Clip("goal"),
                                                    Clip("star"), Clip("chest"), Clip("box"));
        stone = &AddPlayer<AudioManagerStone>(container, "Stone", Clip("stone"));
    }

    template <class Player, class... Args>
    Player& AddPlayer(engine::GameObject& container, const char* name,
                      std::shared_ptr<const engine::AudioClip> own, Args&&... args) {
        engine::GameObject& object = engine::CreateGameObject(name, &container.GetTransform());
        auto& source = object.AddComponent<engine::AudioSource>();
        // Playing on awake would add plays to the recorded list that no cue asked for.
        source.SetPlayOnAwake(false);
        source.SetClip(std::move(own));
        return object.AddComponent<Player>(std::forward<Args>(args)...);
    }

    AudioRecorder& Recorder() {
        return *run.harness.Runtime().GetOrAddSystem<engine::AudioSystem>().Recorder();
    }

    // "source:clip" of every play, in order.
    std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        // Stops and other actions are left out, so a sound that was cut off still counts as one
        // play.
        for (const auto& entry : Recorder().EntriesOf(AudioRecorder::Action::Play))
            plays.push_back(entry.source + ":" + entry.clip);
        return plays;
    }

    apptest::ProgressRun run;
    AudioManager* manager = nullptr;
    AudioManagerMusic* musicPlayer = nullptr;
    AudioManagerElements* elements = nullptr;
    AudioManagerStone* stone = nullptr;
};

TEST_F(AudioPlayersTest, CuesBeforeStartUpAreLostAndAfterwardsPlayTheirClips) {
    EventsHolderAudio::Goal();
    EXPECT_TRUE(Plays().empty());
    manager->Initialize();
    EventsHolderAudio::Goal();
    EventsHolderAudio::PlayableObjectStone();
    // The goal raised before Initialize is neither played nor caught up on later; just the second
    // one shows.
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Elements:goal", "Stone:stone"}));
}

TEST_F(AudioPlayersTest, CuesSharingASourceCutEachOtherOff) {
    manager->Initialize();
    EventsHolderAudio::WonStar();
    EventsHolderAudio::Goal();
    // Both cues use the one source of the elements' player: the recorder has two plays, but the
    // source now holds the later clip.
    EXPECT_EQ(elements->AudioSource()->Clip()->Name(), "goal");
    EXPECT_TRUE(elements->AudioSource()->IsPlaying());
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Elements:star", "Elements:goal"}));
}

TEST_F(AudioPlayersTest, MusicRestartsWithEveryViewOpening) {
    manager->Initialize();
    SceneSwitcherEventHolder::InitializedSceneMain();
    SceneSwitcherEventHolder::InitializedSceneGame();
    SceneSwitcherEventHolder::InitializedSceneGame();
    EXPECT_EQ(Plays(), (std::vector<std::string>{"Music:main", "Music:game", "Music:game"}));
}

TEST_F(AudioPlayersTest, SwitchedOffSoundsPlaySilentlyAndSwitchingOnMakesThemAudible) {
    // Changed before Initialize, so the players must take the mute state from the player data at
    // start and not just from a change event.
    EventsHolderPlayerData::ChangeSoundsVolume(false);
    EventsHolderPlayerData::ChangeMusicVolume(false);
    manager->Initialize();
    EXPECT_TRUE(elements->AudioSource()->Mute());
    EXPECT_TRUE(stone->AudioSource()->Mute());
    EXPECT_TRUE(musicPlayer->AudioSource()->Mute());

    EventsHolderAudio::Goal();
    SceneSwitcherEventHolder::InitializedSceneMain();
    // Mute leaves playback running, which is why switching sounds on later makes this same play
    // audible.
    EXPECT_TRUE(elements->AudioSource()->IsPlaying());
    EXPECT_TRUE(musicPlayer->AudioSource()->IsPlaying());

    EventsHolderPlayerData::ChangeSoundsVolume(true);
    EXPECT_FALSE(elements->AudioSource()->Mute());
    EXPECT_FALSE(stone->AudioSource()->Mute());
    // The two switches are separate: turning sounds on leaves the music muted.
    EXPECT_TRUE(musicPlayer->AudioSource()->Mute());
    EXPECT_TRUE(elements->AudioSource()->IsPlaying());
    EventsHolderPlayerData::ChangeMusicVolume(true);
    EXPECT_FALSE(musicPlayer->AudioSource()->Mute());
    // Unmuting never restarts a sound.
    EXPECT_EQ(Plays().size(), 2u);
}

TEST_F(AudioPlayersTest, PlayerWithoutASourceStaysSilentAndUnsubscribed) {
    engine::GameObject& bare = engine::CreateGameObject("Bare");
    // This object has no AudioSource, and Play must cope with that. The manager is not initialized
    // here, so the fixture's own players add no plays to the list either.
    auto& player = bare.AddComponent<AudioManagerElements>(Clip("goal"), nullptr, nullptr, nullptr);
    EventsHolderAudio::Goal();
    player.Play();
    EXPECT_EQ(player.AudioSource(), nullptr);
    EXPECT_TRUE(Plays().empty());
}

}  // namespace

/*
 * Switches between the main view and the game view and checks the order of the events, the lives,
 * the visible screens and the music. The fixture registers its recorder first, then builds and
 * starts the run, then clears what start-up raised, so a test sees only its own events. A switch
 * begins with LoadSceneGame and plays out over the fader clip, whose time marks tell the tests how
 * long to run. A level that fails to load must lead back to the main view. The direct launch tests
 * skip the fixture, since they are about start-up itself.
 */
#include <optional>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "HeardEvents.h"
#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "content/scenes/FaderBuilder.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "level/LevelData.h"
#include "level/LevelStorage.h"
#include "play/TouchSystemPlayableObject.h"
#include "support/LogCapture.h"

namespace {

using contenttest::GameRun;
using contenttest::HeardEvents;
using contenttest::ReturningPlayer;
using Touch = TouchSystemPlayableObject;

// The clip that played last on the music player.
std::string LastMusic(GameRun& run) {
    auto* recorder = run.harness.Runtime().GetOrAddSystem<engine::AudioSystem>().Recorder();
    std::string clip;
    for (const auto& entry : recorder->EntriesOf(engine::AudioRecorder::Action::Play)) {
        // Each match replaces the one before, so the last one stays. The result is empty if no
        // music has played.
        if (entry.source == "Music") clip = entry.clip;
    }
    return clip;
}

// Starts a player in the main view, listening to the view switch. Listening before start-up puts the recorder
// first on every event, so it hears each raise as it begins.
struct ViewSwitchTest : testing::Test {
    void Begin(const EvilPlayerProgressContainer& progress = ReturningPlayer(5)) {
        heard.Listen(SceneSwitcherEventHolder::OnOpenScene, "OpenScene");
        heard.Listen(EventsHolderLivesManager::OnTakeLife, "TakeLife");
        heard.Listen(EventsHolderLivesManager::OnReturnLife, "ReturnLife");
        heard.Listen(SceneSwitcherEventHolder::OnInitializedSceneGame, "InitializedSceneGame");
        heard.Listen(SceneSwitcherEventHolder::OnInitializedSceneMain, "InitializedSceneMain");
        heard.Listen(EventsHolderCommon::OnPrepareLevelToLaunch, "PrepareLevelToLaunch");
        heard.Listen(EventsHolderCommon::OnLevelReadyToLaunch, "LevelReadyToLaunch");
        heard.Listen(EventsHolderCommon::OnLevelBuilded, "LevelBuilded");
        heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutLevelGoals, "OpenLayoutLevelGoals");
        // The run is optional so that it can be built here, after the listeners and with the
        // progress the test chose.
        run.emplace(progress);
        run->Start();
        ASSERT_TRUE(GameRun::IsShown("HomeScreen"));
        // Forgets the events of start-up, as the tests compare the whole list.
        heard.names.clear();
    }

    // Asks for level 7 and breaks its text before the game view asks for it.
    void OpenBrokenLevel() {
        ASSERT_TRUE(LevelData::Require().LoadInspectLevel(7));
        // The bank counts from zero, so level 7 is at index 6. The text breaks off after the colon
        // and is no valid JSON.
        LevelData::Require().JSONBank()->m_JsonFiles.at(6) = "{ \"gameLevel\": ";
        SceneSwitcherEventHolder::LoadSceneGame();
        run->RunSeconds(content::FaderClip::End + 0.1);
    }

    HeardEvents heard;
    std::optional<GameRun> run;
};

TEST_F(ViewSwitchTest, GameViewOpensBehindTheFaderAndTakesALife) {
    Begin();
    ASSERT_TRUE(LevelData::Require().LoadInspectLevel(3));
    // Taps are switched on first, so that finding them off afterwards proves that the switch
    // turned them off. The same is done again before the next wait.
    Touch::ActivateStateTappingOn();
    SceneSwitcherEventHolder::LoadSceneGame();
    EXPECT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOff);
    EXPECT_FALSE(GameRun::IsShown("GameScene"));
    EXPECT_TRUE(GameRun::IsShown("Cover"));

    // Under the cover: the view has switched, taps are off again, the fade has not ended.
    Touch::ActivateStateTappingOn();
    run->RunSeconds(content::FaderClip::TappingOff + 0.05);
    EXPECT_EQ(Touch::TouchStateCurrent(), Touch::TouchState::TappingOff);
    EXPECT_TRUE(GameRun::IsShown("GameScene"));
    EXPECT_FALSE(GameRun::IsShown("HomeScreen"));
    EXPECT_EQ(heard.Count("OpenLayoutLevelGoals"), 0);

    // The earlier wait has already used part of the clip, so another full length surely runs past
    // its end.
    run->RunSeconds(content::FaderClip::End);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"OpenScene", "TakeLife", "InitializedSceneGame",
                                                     "PrepareLevelToLaunch 3", "LevelReadyToLaunch",
                                                     "LevelBuilded", "OpenLayoutLevelGoals"}));
    // One of the five lives is gone; the next test shows five when none is taken.
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), 4);
    EXPECT_EQ(LevelStorage::Require().CurrentLevel()->LevelNum(), 3);
    EXPECT_TRUE(GameRun::IsShown("PopUp Level Goals"));
    EXPECT_EQ(LastMusic(*run), "MusicGame");
}

TEST_F(ViewSwitchTest, OpenSceneWithoutARequestChangesNothing) {
    Begin();
    // Raises the event directly, without LoadSceneGame before it. The recorder hears the raise
    // itself, but no TakeLife follows.
    SceneSwitcherEventHolder::OpenScene();
    EXPECT_EQ(heard.names, std::vector<std::string>{"OpenScene"});
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), 5);
}

TEST_F(ViewSwitchTest, LevelThatFailsToLoadGivesTheLifeBackAndReturnsToTheMainView) {
    Begin();
    support::LogCapture log;
    OpenBrokenLevel();

    // The list matches the successful switch up to PrepareLevelToLaunch. Then the life comes back
    // before the main view is set up, so the count goes from 5 to 4 and back to 5.
    EXPECT_EQ(heard.names,
              (std::vector<std::string>{"OpenScene", "TakeLife", "InitializedSceneGame",
                                        "PrepareLevelToLaunch 7", "ReturnLife", "InitializedSceneMain"}));
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), 5);
    EXPECT_FALSE(GameRun::IsShown("GameScene"));
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
    EXPECT_FALSE(GameRun::IsShown("PopUp Level Goals"));
    EXPECT_TRUE(log.Contains("Level 7 could not be loaded"));
    EXPECT_EQ(LastMusic(*run), "MusicMain");
}

TEST_F(ViewSwitchTest, FailedLevelUnderInfiniteLivesHasNoLifeToGiveBack) {
    EvilPlayerProgressContainer progress = ReturningPlayer(5);
    progress.lifeAmount = 3;
    // The timer holds a point in time, not a duration: an hour from now on the device clock. With
    // three lives, one given back without having been taken would show as four.
    progress.infinityLifeTimerTotalSec = DeviceTimer::CpuSeconds() + 3600;
    Begin(progress);
    OpenBrokenLevel();
    EXPECT_EQ(heard.Count("ReturnLife"), 0);
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), 3);
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
}

// No time is run after Start, so the level and its goals must be there as soon as start-up
// returns.
TEST(DirectLaunch, OpensTheRequestedLevelWithoutTheTerms) {
    GameRun run;
    DirectLevelLaunch::Request(4);
    run.Start();
    EXPECT_FALSE(GameRun::IsShown("PopUp Terms"));
    EXPECT_FALSE(GameRun::IsShown("Splash Screen"));
    EXPECT_TRUE(GameRun::IsShown("GameScene"));
    EXPECT_EQ(LevelStorage::Require().CurrentLevel()->LevelNum(), 4);
    EXPECT_TRUE(GameRun::IsShown("PopUp Level Goals"));
}

TEST(DirectLaunch, LevelOutsideTheBankStartsAsUsual) {
    // Set up before the run, so that messages logged during start-up are captured.
    support::LogCapture log;
    GameRun run;
    DirectLevelLaunch::Request(999);
    run.Start();
    EXPECT_TRUE(GameRun::IsShown("PopUp Terms"));
    EXPECT_TRUE(log.Contains("Level 999 cannot be launched directly"));
}

}  // namespace

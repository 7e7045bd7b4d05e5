#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderMainMenu.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "level/LevelStorage.h"
#include "services/analytics/AnalyticsModule.h"
#include "support/LogCapture.h"

namespace {

using contenttest::GameRun;
using contenttest::ReturningPlayer;

TEST(StartUp, NewPlayerAcceptsTheTermsAndReachesLevelOneWithItsGoals) {
    support::LogCapture log;
    GameRun run;
    run.Start();
    EXPECT_TRUE(log.Contains("  ----------------------------------->LaunchApplication = False"));
    EXPECT_TRUE(log.Contains("  ----------------------------------->Terms = false False"));
    EXPECT_TRUE(GameRun::IsShown("PopUp Terms"));
    EXPECT_TRUE(GameRun::IsShown("Splash Screen"));
    EXPECT_FALSE(AccessorPlayerData::Terms());

    run.RunSeconds(0.5);
    GameRun::Press("Button Accept");
    run.RunSeconds(1.0);

    EXPECT_TRUE(AccessorPlayerData::Terms());
    EXPECT_FALSE(GameRun::IsShown("PopUp Terms"));
    EXPECT_FALSE(GameRun::IsShown("Splash Screen"));
    EXPECT_TRUE(GameRun::IsShown("GameScene"));
    EXPECT_FALSE(GameRun::IsShown("HomeScreen"));
    EXPECT_TRUE(GameRun::IsShown("PopUp Level Goals"));
    EXPECT_EQ(LevelStorage::Require().InspectedLevel()->LevelNum(), 1);
    EXPECT_EQ(LevelStorage::Require().CurrentLevel()->LevelNum(), 1);
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), 4);
}

TEST(StartUp, ReturningPlayerReachesTheMainView) {
    support::LogCapture log;
    GameRun run(ReturningPlayer(5));
    run.Start();
    EXPECT_TRUE(log.Contains("  ----------------------------------->Terms = true True"));
    EXPECT_TRUE(log.Contains("  ----------------------------------->InitializationSceneMain "));
    EXPECT_FALSE(GameRun::IsShown("Splash Screen"));
    EXPECT_FALSE(GameRun::IsShown("PopUp Terms"));
    EXPECT_FALSE(GameRun::IsShown("GameScene"));
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
    EXPECT_FALSE(GameRun::IsShown("PopUp Level Goals"));
    GameRun::Object("Debug Panel");
    EXPECT_FALSE(GameRun::IsShown("Debug Panel"));  // debug mode is off in the shipped settings
    EXPECT_EQ(AccessorPlayerData::PlayerLifes(), 5);
}

TEST(StartUp, TheAnalyticsModuleStartsWithTheSplashAndOutlivesItsScene) {
    GameRun run(ReturningPlayer(5));
    run.Start();
    run.RunSeconds(1.0);
    using OrvModules::Analytics::AnalyticsModule;
    ASSERT_NE(AnalyticsModule::Instance(), nullptr);
    EXPECT_TRUE(AnalyticsModule::isInitialized());
    EXPECT_TRUE(AnalyticsModule::Instance()->IsActiveAndEnabled());
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
}

TEST(StartUp, LevelsPassedFlagShowsTheQuestionnaireOverTheMainView) {
    EvilPlayerProgressContainer progress = ReturningPlayer(9);
    progress.onPlixPlixLevelsPassed = true;
    GameRun run(progress);
    run.Start();
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
    EXPECT_FALSE(GameRun::IsShown("GameScene"));
    EXPECT_TRUE(GameRun::IsShown("Content"));
    EXPECT_TRUE(GameRun::IsShown("Questionnaire"));
}

// A level started directly (as `--level` does) is played even once the questionnaire screen has been reached:
// the screen would otherwise lie over the field and take every tap.
TEST(StartUp, ADirectLaunchWithTheLevelsPassedFlagPlaysTheLevelUncovered) {
    EvilPlayerProgressContainer progress = ReturningPlayer(9);
    progress.onPlixPlixLevelsPassed = true;
    GameRun run(progress);
    DirectLevelLaunch::Request(5);
    run.Start();
    run.RunSeconds(6.0);
    EXPECT_TRUE(GameRun::IsShown("GameScene"));
    EXPECT_FALSE(GameRun::IsShown("Questionnaire"));
    engine::GameObject* ball = GameRun::BallInAGroup();
    ASSERT_NE(ball, nullptr);
    const int moves = AccessorPlayerData::MovesRemain();
    engine::InputSystem::Require().ScriptTapAtWorld(ball->GetTransform().Position().XY(),
                                                    *engine::Camera::Main());
    run.RunSeconds(1.0);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves - 1);
}

}  // namespace

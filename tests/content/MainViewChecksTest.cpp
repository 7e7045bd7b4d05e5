#include <gtest/gtest.h>

#include "GameRun.h"
#include "HeardEvents.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderPopUpLayouts.h"

namespace {

using contenttest::GameRun;
using contenttest::HeardEvents;
using contenttest::ReturningPlayer;

// Listens to the main view's pop-up checks from the start of the run.
struct MainViewChecks {
    MainViewChecks() {
        heard.Listen(EventsHolderBlocker::OnActivateBlocker, "ActivateBlocker");
        heard.Listen(EventsHolderBlocker::OnDeactivateBlocker, "DeactivateBlocker");
        heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutWinStreak, "OpenLayoutWinStreak");
        heard.Listen(EventsHolderCommon::OnGiftTimerTaken, "GiftTimerTaken");
        heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutGiftTime, "OpenLayoutGiftTime");
    }
    HeardEvents heard;
};

constexpr int WinStreakLevel = 15;  // the shipped settings' WinStreakLevelPermission
constexpr int GiftTimerLevel = 4;   // the settings asset's GiftTimerLevel

TEST(MainViewChecks, WinStreakAtLaunchOpensAtOnceWithoutTheBlocker) {
    MainViewChecks checks;
    GameRun run(ReturningPlayer(WinStreakLevel));
    run.Start();
    ASSERT_EQ(AccessorGameSessionSettings::WinStreakLevelPermission(), WinStreakLevel);
    EXPECT_EQ(checks.heard.names, std::vector<std::string>{"OpenLayoutWinStreak"});
    EXPECT_TRUE(GameRun::IsShown("PopUp Win Streak"));
}

TEST(MainViewChecks, WinStreakAfterTheTermsWaitsForTheLevelNumberBehindTheBlocker) {
    MainViewChecks checks;
    EvilPlayerProgressContainer progress = ReturningPlayer(WinStreakLevel);
    progress.terms = false;
    GameRun run(progress);
    run.Start();
    run.RunSeconds(0.5);
    GameRun::Press("Button Accept");
    run.RunSeconds(1.0);
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
    EXPECT_EQ(checks.heard.names, std::vector<std::string>{"ActivateBlocker"});

    EventsHolderMainMenu::UpdatedLevelNumber();
    EventsHolderMainMenu::UpdatedLevelNumber();
    EXPECT_EQ(checks.heard.names,
              (std::vector<std::string>{"ActivateBlocker", "OpenLayoutWinStreak", "DeactivateBlocker"}));
}

TEST(MainViewChecks, GiftTimeOpensOnceItsClaimIsStored) {
    MainViewChecks checks;
    GameRun run(ReturningPlayer(GiftTimerLevel));
    run.Start();
    EXPECT_EQ(checks.heard.names, (std::vector<std::string>{"GiftTimerTaken 1", "OpenLayoutGiftTime"}));
    EXPECT_TRUE(AccessorPlayerData::GiftTimerClaimStatus());
}

TEST(MainViewChecks, ClaimedGiftTimeOpensNothing) {
    MainViewChecks checks;
    EvilPlayerProgressContainer progress = ReturningPlayer(GiftTimerLevel);
    progress.giftTimerClaimStatus = true;
    GameRun run(progress);
    run.Start();
    EXPECT_TRUE(checks.heard.names.empty());
}

}  // namespace

/*
 * Checks which pop-ups the main view opens by itself when it appears, and in which order relative
 * to the blocker. A test first creates the listeners, then the run with a prepared player, and
 * compares the complete list of events heard. An additional, missing or misplaced event therefore
 * fails the test.
 */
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
    // Has to be created before the run starts, since the checks already happen during Start.
    // Declared first in each test, it also outlives the run.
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

// Every opening of the main view also raises the blocker for the level dots' update, which drops it after
// 0.15 s (the first time) when the dots are redrawn.
TEST(MainViewChecks, WinStreakAtLaunchOpensAtOnceWithoutWaiting) {
    MainViewChecks checks;
    GameRun run(ReturningPlayer(WinStreakLevel));
    run.Start();
    ASSERT_EQ(AccessorGameSessionSettings::WinStreakLevelPermission(), WinStreakLevel);
    // No time runs after Start, so the blocker is still up and no "DeactivateBlocker" is in the
    // list yet.
    EXPECT_EQ(checks.heard.names, (std::vector<std::string>{"ActivateBlocker", "OpenLayoutWinStreak"}));
    EXPECT_TRUE(GameRun::IsShown("PopUp Win Streak"));
}

TEST(MainViewChecks, WinStreakAfterTheTermsOpensWhenTheMenuShowsTheLevelNumber) {
    MainViewChecks checks;
    EvilPlayerProgressContainer progress = ReturningPlayer(WinStreakLevel);
    // Without accepted terms the game first waits for the accept button, which the test presses
    // after half a second.
    progress.terms = false;
    GameRun run(progress);
    run.Start();
    run.RunSeconds(0.5);
    GameRun::Press("Button Accept");
    run.RunSeconds(1.0);
    EXPECT_TRUE(GameRun::IsShown("HomeScreen"));
    // The pop-up opens between the first raise of the blocker and its drop; the second raise and
    // drop bring no further pop-up.
    const std::vector<std::string> opened{"ActivateBlocker", "OpenLayoutWinStreak", "DeactivateBlocker",
                                          "ActivateBlocker", "DeactivateBlocker"};
    EXPECT_EQ(checks.heard.names, opened);
    EXPECT_TRUE(GameRun::IsShown("PopUp Win Streak"));

    // Once open, later numbers open nothing more.
    EventsHolderMainMenu::UpdatedLevelNumber();
    EXPECT_EQ(checks.heard.names, opened);
}

TEST(MainViewChecks, GiftTimeOpensOnceItsClaimIsStored) {
    MainViewChecks checks;
    GameRun run(ReturningPlayer(GiftTimerLevel));
    run.Start();
    // The claim is announced before the pop-up opens, so the order of the names matters here.
    EXPECT_EQ(checks.heard.names,
              (std::vector<std::string>{"ActivateBlocker", "GiftTimerTaken 1", "OpenLayoutGiftTime"}));
    EXPECT_TRUE(AccessorPlayerData::GiftTimerClaimStatus());
}

TEST(MainViewChecks, ClaimedGiftTimeOpensNothing) {
    MainViewChecks checks;
    EvilPlayerProgressContainer progress = ReturningPlayer(GiftTimerLevel);
    // The level is the same as in the test before; the stored claim alone keeps the pop-up closed,
    // and just the blocker for the dots is left.
    progress.giftTimerClaimStatus = true;
    GameRun run(progress);
    run.Start();
    EXPECT_EQ(checks.heard.names, std::vector<std::string>{"ActivateBlocker"});
}

}  // namespace

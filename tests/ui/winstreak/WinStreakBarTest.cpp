/*
 * Checks the win-streak bar inside the pop-ups that show it, from the raised events down to the
 * fill's width, the pulsing stops and their flags. The pop-ups are built by the content builders,
 * initialized together, then opened by events and closed by tapping their buttons. Bar finds its
 * parts by object name, so these tests also depend on the names the builders give. Growing and
 * shrinking take game time, which is why tests stop partway as well as at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "content/screens/FlowScreens.h"
#include "content/screens/MainMenuScreens.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelJsonFile.h"
#include "level/LevelStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "ui/ScreensFixture.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/popups/PopUpLayoutOutOfMovesGoals.h"
#include "ui/popups/PopUpLayoutOutOfMovesWinStreak.h"
#include "ui/popups/PopUpLayoutPlay.h"
#include "ui/popups/PopUpLayoutRetry.h"
#include "ui/popups/PopUpLayoutWinStreak.h"
#include "ui/winstreak/WinStreakBar.h"
#include "ui/winstreak/WinStreakCheckPoint.h"
#include "ui/winstreak/WinStreakIndicatorAbstract.h"

namespace {

using Type = WinStreakIndicatorAbstract::TypesAnimation;

// One win-streak bar as content builds it, seen from outside: the fill's width and each stop's state.
struct Bar {
    // Finds the bar inside a pop-up's window; the other constructor takes the bar's transform
    // directly, for a bar that has no pop-up around it.
    explicit Bar(const engine::Component& holder)
        : bar(*holder.GetTransform().Find("Window")->Find("Win Streak Bar")) {}
    explicit Bar(engine::Transform& barTransform) : bar(barTransform) {}

    // Looks the parts up on each call and dereferences them directly, so a missing or renamed
    // child breaks the test instead of giving a default.
    WinStreakIndicatorAbstract& Fill() const {
        return *bar.Find("Fill")->GetGameObject().GetComponent<WinStreakIndicatorAbstract>();
    }
    float Width() const { return Fill().Width(); }
    WinStreakCheckPoint& Point(int streak) const {
        return *bar.Find("Check Point " + std::to_string(streak))
                    ->GetGameObject()
                    .GetComponent<WinStreakCheckPoint>();
    }
    float Distance(int streak) const { return Point(streak).Distance(); }
    bool Pulsing(int streak) const {
        return bar.Find("Check Point " + std::to_string(streak))
            ->Find("Point")
            ->GetGameObject()
            .GetComponent<WinStreakPoint>()
            ->Pulsing();
    }
    // True only if each flag is active. A stop with no flags gives false, so a missing set cannot
    // pass as shown.
    bool FlagsShown(int streak) const {
        const engine::Transform& flags = *bar.Find("Check Point " + std::to_string(streak))->Find("Flags");
        for (std::size_t i = 0; i < flags.ChildCount(); ++i)
            if (!flags.GetChild(i).GetGameObject().ActiveSelf()) return false;
        return flags.ChildCount() > 0;
    }

    engine::Transform& bar;
};

// The win-streak pop-up and both out-of-moves pop-ups with the retry pop-up, built as content builds them.
struct WinStreakPopUps : uitest::ScreensFixture {
    // Declared before the pop-ups because their initializers build onto it, and members are
    // initialized in the order they are declared.
    engine::Transform& canvas = screens.popUpLayouts.GetTransform();
    PopUpLayoutWinStreak& winStreak = content::BuildPopUpLayoutWinStreak(canvas);
    PopUpLayoutOutOfMovesGoals& outOfMoves = content::BuildPopUpLayoutOutOfMovesGoals(canvas);
    PopUpLayoutOutOfMovesWinStreak& outOfMovesStreak = content::BuildPopUpLayoutOutOfMovesWinStreak(canvas);
    PopUpLayoutRetry& retry = content::BuildPopUpLayoutRetry(canvas);
    PopUpLayoutPlay& play = content::BuildPopUpLayoutPlay(canvas);
    apptest::EventRecorder<bool> finished{EventsHolderCommon::OnLevelFinished};

    // Runs after the member initializers, so the pop-ups are already built when the screens are
    // initialized.
    WinStreakPopUps() { InitializeScreens(); }

    static void SetStreak(int streak) {
        // The event takes a change, not a total: going from a streak of 1 to 3 passes 2.
        EventsHolderPlayerData::ChangeWinStreakCount(streak - AccessorPlayerData::WinStreakCount());
    }
    void Open(Event<>& opening) {
        opening.Raise();
        RunAnimations();
    }
    void Close(const engine::Component& popUp) {
        Tap(popUp.GetTransform().Find("Window")->Find("Button Close")->GetGameObject());
        RunAnimations();
    }
};

// Opens the pop-up after a first and a second win. The second opening must start from the stop
// already reached and grow only to the next one.
TEST_F(WinStreakPopUps, EachWonLevelGrowsTheBarToItsNewCheckPoint) {
    SetStreak(1);
    Open(EventsHolderPopUpLayouts::OnOpenLayoutWinStreak);
    Bar bar(winStreak);
    // Part: from nothing to the first stop, which pulses and raises its flags.
    run.harness.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(bar.Width(), bar.Distance(1));
    EXPECT_TRUE(bar.Pulsing(1));
    EXPECT_TRUE(bar.FlagsShown(1));
    EXPECT_FALSE(bar.FlagsShown(2));
    Close(winStreak);
    ASSERT_FALSE(IsOpen(winStreak));

    SetStreak(2);  // the next level won
    // Raised directly and not through Open, which would run the animations and miss the bar's
    // starting width.
    EventsHolderPopUpLayouts::OpenLayoutWinStreak();
    run.harness.RunFrames(2);
    // The first stop is covered from the start: its flags stand at once, without a pulse.
    EXPECT_FLOAT_EQ(bar.Width(), bar.Distance(1));
    EXPECT_TRUE(bar.FlagsShown(1));
    EXPECT_FALSE(bar.Pulsing(1));
    run.harness.RunSeconds(0.3);  // the show clip has ended: growing
    // Partway through, the width lies strictly between the two stops, which shows that the bar
    // grows over time instead of jumping.
    EXPECT_GT(bar.Width(), bar.Distance(1));
    EXPECT_LT(bar.Width(), bar.Distance(2));
    run.harness.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(bar.Width(), bar.Distance(2));
    EXPECT_TRUE(bar.Pulsing(2));
    EXPECT_TRUE(bar.FlagsShown(2));
    EXPECT_FALSE(bar.Pulsing(1));
    EXPECT_FALSE(bar.FlagsShown(3));
}

// A streak of 0 leaves the fill at zero width with the first stop's flags down, and running out of
// moves then opens the pop-up without a bar.
TEST_F(WinStreakPopUps, WithoutAStreakTheBarStaysEmptyAndOutOfMovesOpensThePlainVariant) {
    SetStreak(0);
    Open(EventsHolderPopUpLayouts::OnOpenLayoutWinStreak);
    run.harness.RunSeconds(1.0);
    Bar bar(winStreak);
    EXPECT_FLOAT_EQ(bar.Width(), 0.0f);
    EXPECT_FALSE(bar.FlagsShown(1));
    Close(winStreak);
    Open(EventsHolderCommon::OnOutOfMoves);
    EXPECT_TRUE(IsOpen(outOfMoves));
    EXPECT_FALSE(IsOpen(outOfMovesStreak));
}

TEST_F(WinStreakPopUps, OutOfMovesDuringAStreakShrinksTheBarBeforeTheRetryPopUp) {
    SetStreak(3);
    Open(EventsHolderCommon::OnOutOfMoves);
    ASSERT_TRUE(IsOpen(outOfMovesStreak));
    EXPECT_FALSE(IsOpen(outOfMoves));
    Bar bar(outOfMovesStreak);
    EXPECT_FLOAT_EQ(bar.Width(), bar.Distance(3));

    Tap(outOfMovesStreak.GetTransform().Find("Window")->Find("Button Lose Streak")->GetGameObject());
    // Looks in while the fill is still shrinking from stop 3 to stop 2. The level must not be
    // finished yet, nor the retry pop-up open, since both wait for the bar.
    run.harness.RunSeconds(0.2);
    EXPECT_LT(bar.Width(), bar.Distance(3));
    EXPECT_GT(bar.Width(), bar.Distance(2));
    EXPECT_EQ(finished.Count(), 0);
    EXPECT_TRUE(IsOpen(outOfMovesStreak));
    EXPECT_FALSE(IsOpen(retry));

    // Part: down to the stop of one streak less, then the level ends as lost and the retry pop-up follows.
    run.harness.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(bar.Width(), bar.Distance(2));
    ASSERT_EQ(finished.Count(), 1);
    // The event's argument is false for a lost level.
    EXPECT_FALSE(std::get<0>(finished.calls[0]));
    EXPECT_EQ(AccessorPlayerData::WinStreakCount(), 3);  // the streak observer is not part of this fixture
    EXPECT_FALSE(IsOpen(outOfMovesStreak));
    EXPECT_TRUE(IsOpen(retry));
}

// The shrinking fill of each animation type, with a streak of 3: where it stops, and that it ends at all.
struct RegressCase {
    Type type;
    int stopsAtStreak;  // 0: empty
};

class RegressBar : public uitest::ScreensFixture, public testing::WithParamInterface<RegressCase> {};

TEST_P(RegressBar, ShrinksToItsTargetAndAnnouncesTheEnd) {
    EventsHolderPlayerData::ChangeWinStreakCount(3);
    // The bar gets a plain stretched window as its parent, so no pop-up takes part in this test.
    engine::RectTransform& window = engine::UIBuilder::CreateElement(screens.popUpLayouts.GetTransform(),
                                                                     "Window", engine::Placement::Stretch());
    WinStreakBar& built =
        content::AddWinStreakBar(window.GetTransform(), content::WinStreakBarKind::Regress, GetParam().type);
    // Recording starts before the loss is raised, so an end announced at once, without any
    // shrinking, is counted too.
    apptest::EventRecorder<> ended{EventsHolderPopUpLayouts::OnEndWinStreakIndicator};
    InitializeScreens();
    run.harness.RunFrames(2);
    Bar bar(built.GetTransform());
    EventsHolderCommon::LoseWinStreak();
    run.harness.RunSeconds(4.0);
    // The end must be announced exactly once for each type, because the out-of-moves flow waits
    // for the bar to finish.
    EXPECT_EQ(ended.Count(), 1);
    // Empty has no stop to measure, so its target is a width of 0; otherwise the target is that
    // stop's distance along the bar.
    const float target = GetParam().stopsAtStreak == 0 ? 0.0f : bar.Distance(GetParam().stopsAtStreak);
    // For None only the announced end is checked, so the stop given in its case has no effect.
    if (GetParam().type != Type::None) {
        EXPECT_FLOAT_EQ(bar.Width(), target);
    }
}

// From a streak of 3, Part gives up one stop and ends at 2, while Full runs down to empty.
INSTANTIATE_TEST_SUITE_P(Types, RegressBar,
                         testing::Values(RegressCase{Type::Part, 2}, RegressCase{Type::Full, 0},
                                         RegressCase{Type::None, 0}));

// Makes a level record with an empty "key" list, enough for tests where only the level number
// matters.
std::shared_ptr<LevelDataScripObj> LevelRecord(int levelNum) {
    return std::make_shared<LevelDataScripObj>(LevelDataScripObj::Prepare(
        LevelJsonFile::Parse(R"({"gameLevel": {"key": []}})"), "Level " + std::to_string(levelNum), levelNum,
        std::make_shared<PlayableObjectPrefabHolder>()));
}

TEST_F(WinStreakPopUps, PlayPopUpShowsTheStreakPanelFromThePermissionLevelOn) {
    // Level 14 is just below the limit and 15 is the first with the panel. Level 3 comes last to
    // prove that the panel is hidden again after having been shown.
    for (const auto& [level, shown] :
         std::vector<std::pair<int, bool>>{{14, false}, {15, true}, {3, false}}) {
        LevelStorage::Require().SetInspectedLevel(LevelRecord(level));
        Open(EventsHolderPopUpLayouts::OnOpenLayoutPlay);
        const engine::Transform* panel =
            play.GetTransform().Find("Window")->Find("Win Streak")->Find("Panel Win Streak");
        EXPECT_EQ(panel->GetGameObject().ActiveSelf(), shown) << "level " << level;
        Close(play);
    }
}

TEST_F(WinStreakPopUps, StreakButtonOpensTheWinStreakPopUpWhichLeadsBack) {
    // Level 20 is above the limit of 15, so the panel holding the streak button is visible and can
    // be tapped.
    LevelStorage::Require().SetInspectedLevel(LevelRecord(20));
    Open(EventsHolderPopUpLayouts::OnOpenLayoutPlay);
    Tap(play.GetTransform()
            .Find("Window")
            ->Find("Win Streak")
            ->Find("Panel Win Streak")
            ->Find("Button Win Streak")
            ->GetGameObject());
    RunAnimations();
    EXPECT_TRUE(IsOpen(winStreak));
    EXPECT_FALSE(IsOpen(play));
    // Closing the streak pop-up has to bring the play pop-up back, as that is where it was opened
    // from.
    Close(winStreak);
    EXPECT_TRUE(IsOpen(play));
    EXPECT_FALSE(IsOpen(winStreak));
}

}  // namespace

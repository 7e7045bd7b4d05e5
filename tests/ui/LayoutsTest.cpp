/*
 * Takes pop-ups and the store layout through opening, hiding and closing, and checks the canvases,
 * the background, the tap block, the follow-up action and the stacks of previous layouts. Hiding a
 * layout only starts its clip; the clip's end closes the layout and launches the follow-up stored
 * in ControllerPopUpLayouts. Checks placed before RunAnimations therefore cover what changes at
 * once, and those after it what waits for the clip. The follow-up is static state shared by the
 * layouts, so it has to be set before the hide that is meant to use it.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/player/AccessorPlayerData.h"
#include "content/screens/ScreenParts.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/ui/Canvas.h"
#include "tools/OnPlixPlixSimulation.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/layouts/AdditionalLayoutStore.h"
#include "ui/layouts/ControllerPopUpLayouts.h"

namespace {

using P = EventsHolderPopUpLayouts;
using Action = ControllerPopUpLayouts::ActionsAfterDisabled;

// The pop-ups are built by member initialisers, so they are already under the pop-up canvas when
// the constructor body initialises the screens.
struct PopUpLayouts : uitest::ScreensFixture {
    uitest::TestPopUp& play = AddPopUp("Play", P::OnOpenLayoutPlay);
    uitest::TestPopUp& buyLives = AddPopUp("Buy Lives", P::OnOpenLayoutBuyLives);
    uitest::TestPopUp& winStreak = AddPopUp("Win Streak", P::OnOpenLayoutWinStreak);

    // Passing false leaves InitializeScreens to a derived fixture that has to add layouts of its
    // own first, as StoreLayout does.
    explicit PopUpLayouts(bool initialize = true) {
        if (initialize) InitializeScreens();
    }

    void OpenPlay() {
        P::OpenLayoutPlay();
        RunAnimations();
    }
};

TEST_F(PopUpLayouts, OpeningShowsTheCanvasAndTheBackgroundAndBlocksTaps) {
    EXPECT_FALSE(IsOpen(play));
    EXPECT_FALSE(PopUpCanvasShown());
    EXPECT_TRUE(TappingOn());
    apptest::EventRecorder<> opened{EventsHolderLayouts::OnOpenedLayout};
    OpenPlay();
    EXPECT_TRUE(IsOpen(play));
    EXPECT_TRUE(PopUpCanvasShown());
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_FALSE(TappingOn());
    EXPECT_EQ(opened.Count(), 1);  // the end of the show clip
}

TEST_F(PopUpLayouts, LastPopUpTakesCanvasBackgroundAndTapBlockAwayAtItsClipsEnd) {
    OpenPlay();
    apptest::EventRecorder<> closed{EventsHolderLayouts::OnClosedLayout};
    // Only starts the hide. The layout and its canvas stay active so that the clip can be seen,
    // and field taps stay blocked until it has ended.
    play.ClickBackground();
    EXPECT_FALSE(PopUpBackgroundShown());  // at once, with the hide
    EXPECT_TRUE(PopUpCanvasShown());
    EXPECT_TRUE(IsOpen(play));
    RunAnimations();
    EXPECT_EQ(closed.Count(), 1);
    EXPECT_FALSE(IsOpen(play));
    EXPECT_FALSE(PopUpCanvasShown());
    EXPECT_TRUE(TappingOn());
}

TEST_F(PopUpLayouts, FollowUpPopUpOpensOnceAfterTheClosingOneHasGone) {
    OpenPlay();
    // Counts the requests apart from the open state: a second request would leave the pop-up open
    // just the same and go unnoticed by IsOpen.
    apptest::EventRecorder<> buyLivesRequests{P::OnOpenLayoutBuyLives};
    // Has to be set before the hide. It makes LastLayout false, and that keeps the background up
    // while one pop-up gives way to the next.
    ControllerPopUpLayouts::SetActionOpenLayoutBuyLives();
    EXPECT_FALSE(ControllerPopUpLayouts::LastLayout());
    play.HideLayout();
    EXPECT_TRUE(PopUpBackgroundShown());  // another pop-up follows
    EXPECT_EQ(buyLivesRequests.Count(), 0);
    RunAnimations();
    EXPECT_EQ(buyLivesRequests.Count(), 1);
    EXPECT_FALSE(IsOpen(play));
    EXPECT_TRUE(IsOpen(buyLives));
    EXPECT_TRUE(PopUpCanvasShown());
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_FALSE(TappingOn());  // the hand-over keeps field taps off
    EXPECT_TRUE(ControllerPopUpLayouts::LastLayout());
    // The launch has emptied the stored action, so closing the buy-lives pop-up below counts as
    // closing the last one and raises no second request.
    EXPECT_EQ(ControllerPopUpLayouts::ActionAfterDisabled(), Action::None);

    buyLives.ClickButtonClose();
    RunAnimations();
    EXPECT_EQ(buyLivesRequests.Count(), 1);
    EXPECT_FALSE(IsOpen(buyLives));
    EXPECT_FALSE(PopUpCanvasShown());
    EXPECT_TRUE(TappingOn());
}

TEST_F(PopUpLayouts, AnyHideClipsEndClosesEveryOpenPopUp) {
    OpenPlay();
    P::OpenLayoutBuyLives();
    RunAnimations();
    ASSERT_TRUE(IsOpen(play) && IsOpen(buyLives));
    // Only one pop-up is hidden, but the end of its clip raises an event that every open layout
    // hears. Each open pop-up holds a tap block of its own, so taps return only when both have let
    // go.
    buyLives.HideLayout();
    RunAnimations();
    EXPECT_FALSE(IsOpen(play));
    EXPECT_FALSE(IsOpen(buyLives));
    EXPECT_TRUE(TappingOn());  // both counts released
}

TEST_F(PopUpLayouts, ButtonsAndBackgroundReachOnlyTheOpenPopUps) {
    OpenPlay();
    // A tap on the window is the window's.
    Tap(play.GetTransform().Find("Window")->GetGameObject());
    EXPECT_TRUE(PopUpBackgroundShown());
    // A tap outside the window lands on the dimmed background.
    TapAt({20.0f, 20.0f});
    EXPECT_FALSE(PopUpBackgroundShown());
    RunAnimations();
    EXPECT_FALSE(IsOpen(play));
    // Closed pop-ups no longer hear the taps.
    P::ClickButtonClose();
    P::ClickBackground();
    RunAnimations();
    EXPECT_FALSE(IsOpen(play));
    EXPECT_FALSE(IsOpen(buyLives));
}

TEST_F(PopUpLayouts, PlayButtonLoadsTheGameWithALifeAndOtherwiseStacksThePlayPopUp) {
    struct Case {
        int lives;
        Action action;
        bool lastLayout;
    };
    // With 1 life the follow-up is loading the game, which is no pop-up, so the layout counts as
    // the last one. With 0 lives the buy-lives pop-up follows, so it does not, and the play pop-up
    // is marked to be stacked for its return.
    for (const Case& c : {Case{1, Action::LoadSceneGame, true}, Case{0, Action::OpenLayoutBuyLives, false}}) {
        SCOPED_TRACE(c.lives);
        run.ConstructPlayer([&](EvilPlayerProgressContainer& r) { r.lifeAmount = c.lives; });
        play.LoadLevelIfHaveEnoughLives();
        EXPECT_EQ(ControllerPopUpLayouts::ActionAfterDisabled(), c.action);
        EXPECT_EQ(ControllerPopUpLayouts::LastLayout(), c.lastLayout);
        EXPECT_EQ(play.LayoutWillBePrevious(), c.lives == 0);
        // The mark and the stored action outlive one pass of the loop, so both are cleared here to
        // keep the first case from leaking into the second. Launching is what empties the action.
        play.SetLayoutWillBePrevious(false);
        ControllerPopUpLayouts::LaunchActionAfterDisabled();
    }
}

TEST_F(PopUpLayouts, PlayPopUpWithoutLivesComesBackAfterTheBuyLivesPopUp) {
    // Replaces the fixture's player, who has 5 lives, with one who has none.
    run.ConstructPlayer([](EvilPlayerProgressContainer& r) { r.lifeAmount = 0; });
    OpenPlay();
    play.LoadLevelIfHaveEnoughLives();
    // LoadLevelIfHaveEnoughLives only stores the follow-up and the mark; hiding the pop-up is left
    // to the caller.
    play.HideLayout();
    RunAnimations();
    ASSERT_TRUE(IsOpen(buyLives));
    EXPECT_FALSE(IsOpen(play));
    ASSERT_EQ(buyLives.PreviousLayouts().size(), 1u);
    EXPECT_EQ(buyLives.PreviousLayouts()[0].Get(), &play);
    // Stacking uses up the mark, so a later ordinary hide does not stack the pop-up again.
    EXPECT_FALSE(play.LayoutWillBePrevious());

    // Makes the stacked layout the follow-up. The background stays up because another pop-up is
    // coming.
    buyLives.SetActionOpenLayoutPrevious();
    EXPECT_TRUE(IsOpen(buyLives));  // the caller hides it
    EXPECT_TRUE(PopUpBackgroundShown());
    buyLives.HideLayout();
    RunAnimations();
    EXPECT_TRUE(IsOpen(play));
    EXPECT_FALSE(IsOpen(buyLives));
    EXPECT_TRUE(buyLives.CheckIfPreviousLayoutsIsClear());
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_FALSE(TappingOn());
}

TEST_F(PopUpLayouts, ReturningWithAnEmptyStackJustHides) {
    OpenPlay();
    // With nothing stacked the call starts the hide by itself, so no HideLayout follows here,
    // unlike in the test above where the caller had to hide the pop-up.
    play.SetActionOpenLayoutPrevious();
    EXPECT_EQ(ControllerPopUpLayouts::ActionAfterDisabled(), Action::None);
    EXPECT_FALSE(PopUpBackgroundShown());
    RunAnimations();
    EXPECT_FALSE(IsOpen(play));
    EXPECT_FALSE(PopUpCanvasShown());
}

TEST_F(PopUpLayouts, StackedLayoutsComeBackLastFirstAndPassesToClosedLayoutsAreDropped) {
    P::OpenLayoutWinStreak();
    RunAnimations();
    // Only the open layout stacks what is passed, and never itself.
    EventsHolderLayouts::PassLayoutPrevious(&play);
    EventsHolderLayouts::PassLayoutPrevious(&winStreak);
    EventsHolderLayouts::PassLayoutPrevious(&buyLives);
    // Three layouts were passed but only two are stacked, since the win-streak pop-up ignores
    // itself. The closed play pop-up has taken none.
    ASSERT_EQ(winStreak.PreviousLayouts().size(), 2u);
    EXPECT_TRUE(play.CheckIfPreviousLayoutsIsClear());

    // The buy-lives pop-up was passed last and comes back first, then the play pop-up. No clip has
    // to run before the checks, because a layout becomes active as soon as it is asked to open.
    EventsHolderLayouts::OpenLayoutPrevious();
    EXPECT_TRUE(IsOpen(buyLives));
    EXPECT_FALSE(IsOpen(play));
    EventsHolderLayouts::OpenLayoutPrevious();
    EXPECT_TRUE(IsOpen(play));
    EXPECT_TRUE(winStreak.CheckIfPreviousLayoutsIsClear());
    EventsHolderLayouts::OpenLayoutPrevious();  // every stack empty: nothing
}

TEST_F(PopUpLayouts, WinStreakButtonStacksThePopUpBehindTheWinStreakPopUp) {
    OpenPlay();
    // The open pop-up stacks itself and hides. The win-streak pop-up opens when that hide clip
    // ends, so one RunAnimations is enough to reach it.
    P::ClickButtonWinStreak();
    RunAnimations();
    EXPECT_TRUE(IsOpen(winStreak));
    EXPECT_FALSE(IsOpen(play));
    ASSERT_EQ(winStreak.PreviousLayouts().size(), 1u);
    EXPECT_EQ(winStreak.PreviousLayouts()[0].Get(), &play);
}

TEST_F(PopUpLayouts, FailedLaunchIsClearedAndNeverRunsAgain) {
    // Kept in a variable because the same delegate is needed for Unsubscribe. The event is static,
    // so a handler left on it would throw in later tests too.
    Delegate<void()> failing([] { throw std::runtime_error("retry pop-up is broken"); });
    P::OnOpenLayoutRetry.Subscribe(failing);
    ControllerPopUpLayouts::SetActionOpenLayoutRetry();
    // The exception reaches the caller, yet the action must already be cleared by then. Otherwise
    // the next closing layout would launch the broken follow-up again.
    EXPECT_THROW(ControllerPopUpLayouts::LaunchActionAfterDisabled(), std::runtime_error);
    P::OnOpenLayoutRetry.Unsubscribe(failing);
    EXPECT_EQ(ControllerPopUpLayouts::ActionAfterDisabled(), Action::None);
    EXPECT_TRUE(ControllerPopUpLayouts::LastLayout());
}

TEST_F(PopUpLayouts, LevelLoseRaisesTheLostLevelPopUpOneSecondAfterTheLaunch) {
    apptest::EventRecorder<bool> lost{EventsHolderCommon::OnLevelFinishedPopapLaunch};
    // The lost-level pop-up comes only after a delay, so this action does not count as a pop-up
    // that follows at once and LastLayout stays true.
    ControllerPopUpLayouts::SetActionLevelLose();
    EXPECT_TRUE(ControllerPopUpLayouts::LastLayout());
    ControllerPopUpLayouts::LaunchActionAfterDisabled();
    // The two runs close in on the one-second delay from both sides: nothing at 0.9 s, one event
    // by 1.1 s.
    run.harness.RunSeconds(0.9);
    EXPECT_EQ(lost.Count(), 0);
    run.harness.RunSeconds(0.2);
    ASSERT_EQ(lost.Count(), 1);
    // The recorder keeps the arguments of each call as a tuple; false is the value that reports a
    // lost level.
    EXPECT_FALSE(std::get<0>(lost.calls[0]));
}

TEST_F(PopUpLayouts, LoadGameFollowUpRaisesLoadSceneGameWhenThePopUpHasClosed) {
    apptest::EventRecorder<> loadGame{SceneSwitcherEventHolder::OnLoadSceneGame};
    OpenPlay();
    play.LoadSceneGame();
    play.HideLayout();
    EXPECT_FALSE(PopUpBackgroundShown());
    // Two frames are not enough for the hide clip to end, so the load must still be waiting.
    run.harness.RunFrames(2);
    EXPECT_EQ(loadGame.Count(), 0);
    RunAnimations();
    EXPECT_EQ(loadGame.Count(), 1);
    EXPECT_FALSE(PopUpCanvasShown());
}

TEST_F(PopUpLayouts, WayBackFromALevelShowsTheQuestionnaireAndLeavesTheFollowUpAlone) {
    OnPlixPlixSimulation& questionnaire =
        content::BuildOnPlixPlixSimulation(screens.container.GetTransform());
    // Set beforehand to show that LoadSceneMain leaves a pending follow-up as it is.
    ControllerPopUpLayouts::SetActionOpenLayoutRetry();
    play.LoadSceneMain();
    EXPECT_TRUE(questionnaire.EnableContentObject()->ActiveSelf());
    EXPECT_TRUE(AccessorPlayerData::OnPlixPlixLevelsPassed());
    EXPECT_EQ(ControllerPopUpLayouts::ActionAfterDisabled(), Action::OpenLayoutRetry);
}

// The store on the additional canvas, reached from a pop-up that comes back to it.
struct StoreLayout : PopUpLayouts {
    // The base is told not to initialise, because the store has to be under the additional canvas
    // before InitializeScreens runs in the body.
    StoreLayout()
        : PopUpLayouts(false),
          store(content::screens::BuildLayoutFrame(screens.additionalLayouts.GetTransform(), "Store", "Store",
                                                   {800.0f, 1200.0f})
                    .root.AddComponent<AdditionalLayoutStore>()) {
        InitializeScreens();
    }

    AdditionalLayoutStore& store;

    bool AdditionalCanvasShown() const { return screens.additionalLayouts.GetCanvas()->Enabled(); }
};

TEST_F(StoreLayout, OnlineStoreFollowUpSwapsCanvasesAndItsBackButtonReturns) {
    OpenPlay();
    // Marks the play pop-up to be stacked, so that the store knows where its back button leads.
    play.SetLayoutAsPrevious();
    // The store is not a pop-up, so the pop-up background goes down with the hide. When the clip
    // ends the two canvases change places.
    ControllerPopUpLayouts::SetActionOnlineStore();
    play.HideLayout();
    EXPECT_FALSE(PopUpBackgroundShown());
    RunAnimations();
    EXPECT_TRUE(IsOpen(store));
    EXPECT_TRUE(AdditionalCanvasShown());
    EXPECT_FALSE(PopUpCanvasShown());
    ASSERT_EQ(store.PreviousLayouts().size(), 1u);

    // The same exchange in reverse: the store hides, its canvas goes off at the clip's end, and
    // the stacked pop-up opens on its own canvas again.
    EventsHolderAdditionalLayouts::ClickButtonBack();
    RunAnimations();
    EXPECT_FALSE(IsOpen(store));
    EXPECT_FALSE(AdditionalCanvasShown());
    EXPECT_TRUE(IsOpen(play));
    EXPECT_TRUE(PopUpCanvasShown());
}

}  // namespace

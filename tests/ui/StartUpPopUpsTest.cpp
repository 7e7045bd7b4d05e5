/*
 * Runs the terms, level goals, win-streak and gift-time pop-ups from their opening events through
 * to whatever they raise once closed. The fixture builds them on the pop-up canvas and then
 * initialises the screens; tests open them by event and tap the controls inside their windows.
 * Steps that belong after closing, such as the first-round check or the tutorial check, are
 * expected only when the hide clip has ended, so the tests look both before and after
 * RunAnimations.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/EventsHolderTutorial.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Transform.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/layouts/ControllerPopUpLayouts.h"
#include "ui/popups/PopUpLayoutGiftTime.h"
#include "ui/popups/PopUpLayoutLevelGoals.h"
#include "ui/popups/PopUpLayoutTerms.h"
#include "ui/popups/PopUpLayoutWinStreak.h"

namespace {

using P = EventsHolderPopUpLayouts;

// The start-up pop-ups as content builds them, on initialised screens.
struct StartUpPopUps : uitest::ScreensFixture {
    // Has to stay the first member: the initialisers below use it, and members are initialised in
    // the order they are declared.
    engine::Transform& canvas = screens.popUpLayouts.GetTransform();
    PopUpLayoutTerms& terms = content::BuildPopUpLayoutTerms(canvas);
    PopUpLayoutLevelGoals& levelGoals = content::BuildPopUpLayoutLevelGoals(canvas);
    PopUpLayoutWinStreak& winStreak = content::BuildPopUpLayoutWinStreak(canvas);
    PopUpLayoutGiftTime& giftTime = content::BuildPopUpLayoutGiftTime(canvas);
    uitest::TestPopUp& play = AddPopUp("Play", P::OnOpenLayoutPlay);

    StartUpPopUps() { InitializeScreens(); }

    // Searches inside the pop-up's child "Window", so the name is that of a control in the window.
    // A missing control is reported by its name.
    const engine::GameObject& Control(const engine::Component& popUp, const std::string& name) {
        engine::Transform* found = popUp.GetTransform().Find("Window")->Find(name);
        EXPECT_NE(found, nullptr) << name;
        return found->GetGameObject();
    }

    void Open(Event<>& opening) {
        opening.Raise();
        RunAnimations();
    }
};

// Records the order of the start-up steps that the terms pop-up hands on.
struct StartUpSteps {
    std::vector<std::string> steps;
    // The delegates are members so that the destructor can unsubscribe the very ones that were
    // subscribed. They capture this, so the object has to stay where it is while it listens.
    Delegate<void()> hide{[this] { steps.push_back("hide splash"); }};
    Delegate<void()> check{[this] { steps.push_back("first-round check"); }};
    StartUpSteps() {
        EventsHolderCommon::OnHideSplashScreen.Subscribe(hide);
        EventsHolderCommon::OnCheckIfNeedToLaunchRoundFirst.Subscribe(check);
    }
    // The events are static and outlive the test; a delegate left on them would write to a
    // destroyed vector.
    ~StartUpSteps() {
        EventsHolderCommon::OnHideSplashScreen.Unsubscribe(hide);
        EventsHolderCommon::OnCheckIfNeedToLaunchRoundFirst.Unsubscribe(check);
    }
};

TEST_F(StartUpPopUps, AcceptingTheTermsStoresThemAndGoesOnWithStartUpOnceClosed) {
    StartUpSteps startUp;
    Open(P::OnOpenLayoutTerms);
    ASSERT_TRUE(IsOpen(terms));
    EXPECT_FALSE(AccessorPlayerData::Terms());
    Tap(Control(terms, "Button Accept"));
    // The answer is stored with the tap itself, while the start-up steps wait for the hide clip to
    // end.
    EXPECT_TRUE(AccessorPlayerData::Terms());
    EXPECT_TRUE(startUp.steps.empty());
    RunAnimations();
    EXPECT_FALSE(IsOpen(terms));
    EXPECT_EQ(startUp.steps, (std::vector<std::string>{"hide splash", "first-round check"}));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(TappingOn());
}

struct TermsQuitting : StartUpPopUps, testing::WithParamInterface<const char*> {};

TEST_F(StartUpPopUps, PopUpOpenedByTheFirstRoundCheckTakesOverFromTheTerms) {
    // Start-up's first-round check on level 1 opens the level goals from inside the terms' closing.
    Delegate<void()> firstRound([] { P::OpenLayoutLevelGoals(); });
    EventsHolderCommon::OnCheckIfNeedToLaunchRoundFirst.Subscribe(firstRound);
    Open(P::OnOpenLayoutTerms);
    Tap(Control(terms, "Button Accept"));
    RunAnimations();
    EventsHolderCommon::OnCheckIfNeedToLaunchRoundFirst.Unsubscribe(firstRound);
    // The level goals open while the terms are still closing. The canvas, the background and the
    // tap block then belong to the new pop-up, and the rest of the old one's closing must not take
    // them away.
    EXPECT_FALSE(IsOpen(terms));
    EXPECT_TRUE(IsOpen(levelGoals));
    EXPECT_TRUE(PopUpCanvasShown());
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_FALSE(TappingOn());
}

TEST_P(TermsQuitting, QuitsTheApplicationWhileTheBackgroundDoesNothing) {
    StartUpSteps startUp;
    Open(P::OnOpenLayoutTerms);
    TapAt({20.0f, 20.0f});
    RunAnimations();
    EXPECT_TRUE(IsOpen(terms));
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    // The parameter names the button. Either one asks to quit at once, without storing the terms
    // and without handing start-up on.
    Tap(Control(terms, GetParam()));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(AccessorPlayerData::Terms());
    EXPECT_TRUE(startUp.steps.empty());
}

INSTANTIATE_TEST_SUITE_P(CloseAndDecline, TermsQuitting, testing::Values("Button Close", "Button Decline"));

TEST_F(StartUpPopUps, LevelGoalsCloseByThemselvesAndThenAskForTheTutorial) {
    apptest::EventRecorder<> tutorial{EventsHolderTutorial::OnCheckIfNeedBeginTutorial};
    // Opened without RunAnimations, because the closing timer is already running and that half
    // second would count against it.
    P::OpenLayoutLevelGoals();
    EXPECT_FALSE(TappingOn());
    // Stops 0.1 s short of the delay, and the run of 0.2 s below ends 0.1 s past it. With a delay
    // of 3 s, for example, the checks would fall at 2.9 s and 3.1 s.
    run.harness.RunSeconds(levelGoals.DelayClose() - 0.1);
    EXPECT_TRUE(ControllerPopUpLayouts::LastLayout());
    EXPECT_TRUE(PopUpBackgroundShown());
    run.harness.RunSeconds(0.2);
    EXPECT_FALSE(PopUpBackgroundShown());  // the timer has started the hide
    EXPECT_EQ(tutorial.Count(), 0);
    RunAnimations();
    EXPECT_FALSE(IsOpen(levelGoals));
    EXPECT_EQ(tutorial.Count(), 1);
    EXPECT_TRUE(TappingOn());
}

TEST_F(StartUpPopUps, CameraArrivalClosesTheLevelGoalsAtOnceAndALateOneIsIgnored) {
    apptest::EventRecorder<> tutorial{EventsHolderTutorial::OnCheckIfNeedBeginTutorial};
    Open(P::OnOpenLayoutLevelGoals);
    P::CloseLayoutLevelGoals();
    RunAnimations();
    EXPECT_FALSE(IsOpen(levelGoals));
    EXPECT_EQ(tutorial.Count(), 1);
    // The stopped timer closes nothing later, and the camera arriving with another pop-up open leaves that
    // pop-up and its background alone.
    Open(P::OnOpenLayoutPlay);
    P::CloseLayoutLevelGoals();
    // A full delay is run so that a timer still alive from the first opening would have fired by
    // now.
    run.harness.RunSeconds(levelGoals.DelayClose());
    EXPECT_TRUE(IsOpen(play));
    EXPECT_TRUE(PopUpBackgroundShown());
    EXPECT_EQ(tutorial.Count(), 1);
}

TEST_F(StartUpPopUps, WinStreakClosesBackToTheLayoutStackedBehindIt) {
    Open(P::OnOpenLayoutPlay);
    P::ClickButtonWinStreak();
    RunAnimations();
    ASSERT_TRUE(IsOpen(winStreak));
    // The play pop-up is stacked behind this one, so the close button leads back to it and the
    // background stays up throughout.
    Tap(Control(winStreak, "Button Close"));
    EXPECT_TRUE(PopUpBackgroundShown());
    RunAnimations();
    EXPECT_TRUE(IsOpen(play));
    EXPECT_FALSE(IsOpen(winStreak));

    // With nothing stacked it simply closes, background and all.
    play.CloseLayout();
    Open(P::OnOpenLayoutWinStreak);
    TapAt({20.0f, 20.0f});
    EXPECT_FALSE(PopUpBackgroundShown());
    RunAnimations();
    EXPECT_FALSE(IsOpen(winStreak));
    EXPECT_FALSE(PopUpCanvasShown());
}

TEST_F(StartUpPopUps, GiftTimeOpensOnItsEventAndItsButtonClosesIt) {
    Open(P::OnOpenLayoutGiftTime);
    ASSERT_TRUE(IsOpen(giftTime));
    Tap(Control(giftTime, "Button Collect"));
    RunAnimations();
    EXPECT_FALSE(IsOpen(giftTime));
    EXPECT_TRUE(TappingOn());
}

TEST_F(StartUpPopUps, PopUpsOpenWhenTheRunEndsStartNothing) {
    StartUpSteps startUp;
    apptest::EventRecorder<> loadGame{SceneSwitcherEventHolder::OnLoadSceneGame};
    Open(P::OnOpenLayoutTerms);
    Open(P::OnOpenLayoutPlay);
    play.LoadSceneGame();
    // The shutdown takes two open pop-ups down with a scene load still pending. That must not pass
    // for an ordinary closing, which would launch the load and hand start-up on.
    run.harness.Runtime().Shutdown();
    EXPECT_TRUE(startUp.steps.empty());
    EXPECT_EQ(loadGame.Count(), 0);
}

}  // namespace

/*
 * Exercises the canvas managers, their elements, the tap blocker and the panel places with their
 * dimmer, by raising events on the static holders and checking the canvas and object state that
 * follows. Objects a test needs under the screens' canvases are built first and InitializeScreens
 * is called afterwards, because that call subscribes the elements and wakes the container. The
 * small classes below override lifecycle methods to record what the base classes do with them. The
 * Panels fixture does both steps in its constructor, so its tests start on initialised screens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "content/screens/LayoutAnimations.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/canvases/CanvasBlocker.h"
#include "ui/canvases/CanvasManagerBackLayouts.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/canvases/CanvasManagerPanels.h"
#include "ui/canvases/StoragesCanvas.h"
#include "ui/layouts/ControllerPopUpLayouts.h"
#include "ui/panels/PanelBackgroundAlpha.h"
#include "ui/panels/PanelParentPlaceCommonTop.h"
#include "ui/panels/PanelParentPlaceMainTop.h"
#include "ui/panels/PanelSceneMainAbstract.h"

namespace {

// Counts its lifecycle calls; hears OnOpenedLayout while active.
class CountingElement : public CanvasElementAbstract {
public:
    using CanvasElementAbstract::CanvasElementAbstract;

    void SubscribeToEvents() override { ++permanent; }
    // Paired with UnsubscribeFromEventsBeforeDisable, which takes the same handler off again.
    // Without that pairing a disabled element would go on counting, or count twice after being
    // enabled again; the first test expects heard to go 1, stay at 1 while disabled, then reach 2.
    void SubscribeToEventsAfterEnable() override {
        ++whileActive;
        EventsHolderLayouts::OnOpenedLayout.Subscribe(this, &CountingElement::Heard);
    }
    void UnsubscribeFromEventsBeforeDisable() override {
        EventsHolderLayouts::OnOpenedLayout.Unsubscribe(this, &CountingElement::Heard);
    }
    void Heard() { ++heard; }

    int permanent = 0;
    int whileActive = 0;
    int heard = 0;
};

// Records whether the screens' container was already active when it was initialised.
class WatchingManager : public CanvasManagerBackLayouts {
public:
    // The base class runs first, so the flag is read once this manager's own initialisation is
    // complete. The parent looked at is the screens' container, under which the manager's canvas
    // is built.
    void Initialize() override {
        CanvasManagerBackLayouts::Initialize();
        containerActiveAtInitialize = GetTransform().Parent()->GetGameObject().ActiveSelf();
    }
    // Starts as true so that a manager whose Initialize was never called fails the test instead of
    // passing it.
    bool containerActiveAtInitialize = true;
};

// A main-view panel that goes to the main top place and back to the common top place.
class MovingPanel : public PanelSceneMainAbstract {
public:
    // The two counters show that the handlers ran again, which the active flag alone cannot tell:
    // it is true both before and after a panel is re-enabled.
    void OnEnable() override {
        PanelSceneMainAbstract::OnEnable();
        ++enablings;
    }
    void OnDisable() override {
        PanelSceneMainAbstract::OnDisable();
        ++disablings;
    }
    void AddPanelToParentPlaceCommon() override { AddPanelToParentPlaceCommonTop(); }
    int enablings = 0;
    int disablings = 0;
};

using Canvases = uitest::ScreensFixture;

TEST_F(Canvases, ElementsAreInitialisedOnceAndOnlyIncludedOnesSubscribe) {
    engine::Transform& panels = screens.panels.GetTransform();
    engine::GameObject& hidden = engine::CreateGameObject("Hidden Parent", &panels);
    hidden.SetActive(false);
    // Sits under an inactive parent, so it never wakes. Its permanent subscription still has to be
    // made, hence the expected 1 for permanent and 0 for whileActive.
    auto& underHidden =
        engine::CreateGameObject("Under Hidden", &hidden.GetTransform()).AddComponent<CountingElement>();
    auto& included = engine::CreateGameObject("Included", &panels).AddComponent<CountingElement>();
    // The inherited constructor takes the build flag. An excluded element is turned off and gets
    // no subscription of either sort.
    auto& excluded = engine::CreateGameObject("Excluded", &panels)
                         .AddComponent<CountingElement>(CanvasElementAbstract::IncludedInBuild::No);
    InitializeScreens();

    EXPECT_EQ(underHidden.permanent, 1);
    EXPECT_EQ(underHidden.whileActive, 0);
    EXPECT_EQ(included.permanent, 1);
    EXPECT_EQ(included.whileActive, 1);  // woke with the container, after every permanent subscription
    EXPECT_EQ(excluded.permanent, 0);
    EXPECT_FALSE(excluded.GetGameObject().ActiveSelf());

    // Excluded for good: activating it later subscribes nothing.
    excluded.GetGameObject().SetActive(true);
    EventsHolderLayouts::OpenedLayout();
    EXPECT_EQ(excluded.heard, 0);
    EXPECT_EQ(included.heard, 1);
    included.Disable();
    EventsHolderLayouts::OpenedLayout();
    EXPECT_EQ(included.heard, 1);
    included.Enable();
    EventsHolderLayouts::OpenedLayout();
    EXPECT_EQ(included.heard, 2);
}

TEST_F(Canvases, ContainerWakesOnlyAfterTheLastManagerAndChildrenWithoutOneAreSkipped) {
    engine::Transform& container = screens.container.GetTransform();
    engine::CreateGameObject("Not a manager", &container);
    auto& watching = content::screens::BuildScreenCanvas(container, "Watching", 5)
                         .GetGameObject()
                         .AddComponent<WatchingManager>();
    // The container has to be inactive while the managers initialise, otherwise elements would
    // wake before the permanent subscriptions were complete.
    EXPECT_FALSE(screens.container.ActiveSelf());
    InitializeScreens();
    EXPECT_FALSE(watching.containerActiveAtInitialize);
    EXPECT_TRUE(screens.container.ActiveSelf());
    // Each manager ends in its own canvas state.
    EXPECT_TRUE(screens.panels.GetCanvas()->Enabled());
    EXPECT_TRUE(screens.backLayouts.GetCanvas()->Enabled());
    EXPECT_FALSE(screens.popUpLayouts.GetCanvas()->Enabled());
    EXPECT_FALSE(screens.additionalLayouts.GetCanvas()->Enabled());
    EXPECT_FALSE(screens.blocker.GetCanvas()->Enabled());
}

TEST_F(Canvases, ClosedLayoutTurnsTheAdditionalCanvasOffAndThePopUpCanvasOnlyForTheLastPopUp) {
    InitializeScreens();
    auto shown = [](const CanvasManagerAbstract& manager) { return manager.GetCanvas()->Enabled(); };
    // Both canvases are off after initialisation, so they are switched on by hand to give the
    // closing event something to turn off.
    screens.popUpLayouts.EnableCanvas();
    screens.additionalLayouts.EnableCanvas();
    // A pending pop-up action means the closing layout is not the last one, so the pop-up canvas
    // has to stay on for the pop-up that follows. The additional canvas does not look at this and
    // goes off either way.
    ControllerPopUpLayouts::SetActionOpenLayoutRetry();  // a pop-up follows
    EventsHolderLayouts::ClosedLayout();
    EXPECT_TRUE(shown(screens.popUpLayouts));
    EXPECT_FALSE(shown(screens.additionalLayouts));
    // Launching uses up the pending action. The next closing event therefore counts as that of the
    // last pop-up and turns the canvas off.
    ControllerPopUpLayouts::LaunchActionAfterDisabled();
    EventsHolderLayouts::ClosedLayout();
    EXPECT_FALSE(shown(screens.popUpLayouts));
}

TEST_F(Canvases, BlockerIsAPlainSwitchAndItsTapEndsTheWinEventOnce) {
    InitializeScreens();
    using B = EventsHolderBlocker;
    apptest::EventRecorder<> hideWin{EventsHolderPanels::OnHideWinEvent};
    // Raised twice and lowered once: the blocker keeps no count, so a single DeactivateBlocker has
    // to be enough.
    B::ActivateBlocker();
    B::ActivateBlocker();
    EXPECT_TRUE(screens.blocker.GetCanvas()->Enabled());
    B::DeactivateBlocker();
    EXPECT_FALSE(screens.blocker.GetCanvas()->Enabled());

    B::ActivateBlocker();
    // This is the middle of the 540 x 960 screen. No click type has been set yet, so a tap on the
    // raised blocker must not end the win event.
    TapAt({270.0f, 480.0f});
    EXPECT_EQ(hideWin.Count(), 0);
    B::SetClickTypeWinEvent();
    // The first tap uses up the click type, so the second one finds nothing to do: two taps, one
    // event.
    TapAt({270.0f, 480.0f});
    TapAt({270.0f, 480.0f});
    EXPECT_EQ(hideWin.Count(), 1);
    EXPECT_TRUE(screens.blocker.GetCanvas()->Enabled());  // whoever raised it lowers it
    B::SetClickTypeWinEvent();
    // Resetting withdraws the click type before it is used. Click is called directly here, without
    // the input system, and the count stays at 1.
    B::ResetClickType();
    screens.blocker.Click();
    EXPECT_EQ(hideWin.Count(), 1);
}

// The panels' canvas with its four places' two used here and the dimmer between them.
struct Panels : uitest::ScreensFixture {
    // The order of creation is the order of the siblings: common place, dimmer, main place. A
    // panel under the common place is thus behind the dimmer and one under the main place in front
    // of it, so new elements must keep to this order.
    Panels() {
        engine::Transform& canvas = screens.panels.GetTransform();
        common = &engine::UIBuilder::CreateElement(canvas, "Common Top", engine::Placement::Stretch())
                      .GetGameObject()
                      .AddComponent<PanelParentPlaceCommonTop>();
        engine::GameObject& dim = engine::UIBuilder::CreatePanel(canvas).GetGameObject();
        dim.AddComponent<engine::CanvasGroup>();
        auto& animator = dim.AddComponent<engine::Animator>(content::DimmerShowHideController());
        // The dimmer is given the address of its animator, so the animator has to be added to the
        // object before it.
        dimmer = &dim.AddComponent<PanelBackgroundAlpha>(&animator);
        main = &engine::UIBuilder::CreateElement(canvas, "Main Top", engine::Placement::Stretch())
                    .GetGameObject()
                    .AddComponent<PanelParentPlaceMainTop>();
        panel =
            &engine::UIBuilder::CreateElement(common->GetTransform(), "Panel", engine::Placement::Stretch())
                 .GetGameObject()
                 .AddComponent<MovingPanel>();
        // Comes last because the places, the dimmer and the panel must all exist when the canvas
        // initialises its elements.
        InitializeScreens();
    }

    engine::Transform* ParentOfPanel() const { return panel->GetTransform().Parent(); }

    // Filled in by the constructor body. They only point at components, which belong to their game
    // objects.
    PanelParentPlaceCommonTop* common;
    PanelBackgroundAlpha* dimmer;
    PanelParentPlaceMainTop* main;
    MovingPanel* panel;
};

TEST_F(Panels, StartHiddenAndEnablingAnActivePanelRunsItsHandlersAgain) {
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dimmer->GetGameObject().ActiveSelf());
    // The main scene's event enables a main-view panel, and the game scene's event at the end of
    // the test hides it again.
    SceneSwitcherEventHolder::InitializedSceneMain();
    EXPECT_EQ(panel->enablings, 1);
    // The panel is already active, so Enable has to turn it off and on for the handlers to run:
    // one disabling, and a second enabling.
    panel->Enable();
    EXPECT_EQ(panel->disablings, 1);
    EXPECT_EQ(panel->enablings, 2);
    SceneSwitcherEventHolder::InitializedSceneGame();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
}

TEST_F(Panels, PanelGoesInFrontOfTheDimmerAndBackWhenTheDimmerHasGone) {
    apptest::EventRecorder<> hidden{EventsHolderPanels::OnHiddenBackgroundAlpha};
    panel->Enable();
    // Moving to the main place also brings up the dimmer; the test makes no separate request for
    // it.
    panel->AddPanelToParentPlaceMainTop();
    EXPECT_EQ(ParentOfPanel(), &main->GetTransform());
    EXPECT_TRUE(dimmer->GetGameObject().ActiveSelf());
    RunAnimations();

    // Asked to show again before the hide clip ends: the dimmer stays and nothing goes back.
    panel->HideBackgroundAlpha();
    // Three frames leave the hide clip unfinished, so the show request arrives while the dimmer is
    // still on its way out.
    run.harness.RunFrames(3);
    EventsHolderPanels::ShowBackgroundAlpha();
    RunAnimations();
    EXPECT_EQ(hidden.Count(), 0);
    EXPECT_TRUE(dimmer->GetGameObject().ActiveSelf());
    EXPECT_EQ(ParentOfPanel(), &main->GetTransform());

    // Now the clip runs to its end. Only then is the hidden event raised, and that event is what
    // sends the panel back to its common place.
    panel->HideBackgroundAlpha();
    RunAnimations();
    EXPECT_EQ(hidden.Count(), 1);
    EXPECT_FALSE(dimmer->GetGameObject().ActiveSelf());
    EXPECT_EQ(ParentOfPanel(), &common->GetTransform());
    EXPECT_FALSE(dimmer->GetAnimator()->GetBool("Show"));
    // Back in its common place it no longer follows the dimmer.
    EventsHolderPanels::HiddenBackgroundAlpha();
    EXPECT_EQ(ParentOfPanel(), &common->GetTransform());
}

}  // namespace

/*
 * Opens the two tutorial layouts and checks what they do to the touch state. The page with icons
 * must return to normal tapping when left, while the tutorial itself keeps the field in its own
 * state even after its layout has closed.
 */
#include <gtest/gtest.h>

#include "content/screens/TutorialScreens.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/ScreensFixture.h"
#include "ui/TutorialManager.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/tutorial/AdditionalLayoutTutorial.h"
#include "ui/tutorial/AdditionalLayoutTutorialWithIcons.h"

namespace {

using Touch = TouchSystemPlayableObject;
using State = Touch::TouchState;

// The tutorials' layouts as content builds them, on initialised screens without a field.
struct TutorialLayouts : uitest::ScreensFixture {
    content::TutorialScreens tutorials =
        content::BuildTutorialScreens(screens.additionalLayouts.GetTransform());

    // The layouts are built by the member above, before this body initialises the canvases that
    // hold them.
    TutorialLayouts() { InitializeScreens(); }
};

TEST_F(TutorialLayouts, TheInformationPageLeavesNormalTappingWhateverTheBlocksHeld) {
    // Two holders with different counts, so that leaving the page has to clear more than a single
    // block to reach normal tapping.
    Touch::Block(Touch::Blocker::Layout, 1);
    Touch::Block(Touch::Blocker::Menu, 2);
    EventsHolderAdditionalLayouts::OpenLayoutTutorialWithIcons();
    RunAnimations();
    ASSERT_TRUE(IsOpen(tutorials.withIcons));
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);

    Tap(tutorials.withIcons.GetTransform().Find("Window/Icons/Button Back")->GetGameObject());
    RunAnimations();
    EXPECT_FALSE(IsOpen(tutorials.withIcons));
    EXPECT_EQ(Touch::TouchStateCurrent(), State::TappingOn);
}

TEST_F(TutorialLayouts, TheTutorialHoldsItsTapBlockAndATapOnTheScreenKeepsItOpen) {
    EventsHolderAdditionalLayouts::OpenLayoutTutorial();
    RunAnimations();
    ASSERT_TRUE(IsOpen(tutorials.tutorial));
    // No field here: the opening starts the tutorial all the same.
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::StepOne);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);
    // A tap on the bare screen, away from the tutorial's own step event, must not close the
    // layout.
    TapAt({100.0f, 100.0f});
    RunAnimations();
    EXPECT_TRUE(IsOpen(tutorials.tutorial));

    // The panel's closing clip sends the layout back; the field stays in the tutorial until it reopens.
    EventsHolderTutorial::ClickTutorialStep();
    RunAnimations();
    // The second run covers the layout's own closing, which starts only after the panel's clip has
    // ended.
    RunAnimations();
    EXPECT_FALSE(IsOpen(tutorials.tutorial));
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);
    // The closed layout leaves no tapping-off block behind; only the tutorial state still holds
    // the field.
    EXPECT_EQ(Touch::CounterStatesTappingOff(), 0);
}

}  // namespace

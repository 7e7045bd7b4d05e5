/*
 * Checks when the home screen moves its background and its blur. HomeScreenRun builds the canvas,
 * the scroll view and the resized content, and runs one frame, so that sizes are settled before a
 * test raises events. Slider events drive the scroll position and layout offsets drive the blur's
 * alpha; the scene events hide and show the screen and thereby stop and resume both kinds of
 * listening.
 */
#include <gtest/gtest.h>

#include "app/screen/ResizeToMobileRatio.h"
#include "app/startup/HomeScreen.h"
#include "core/events/EventsHolderMenuLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"
#include "support/HeadlessHarness.h"

namespace {

// A home screen on a 1080 x 1920 canvas whose background is sized to `referenceWidth` x 1920: narrower than
// the screen's aspect (1080 gives 56 %), the canvas is wider than the background and the parallax stops.
struct HomeScreenRun {
    explicit HomeScreenRun(int referenceWidth) {
        engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(harness.Runtime().Scenes().ActiveScene());
        engine::GameObject& container =
            engine::UIBuilder::CreateElement(canvas.GetTransform(), "Container", engine::Placement::Stretch())
                .GetGameObject();
        // Stays inactive until the parts are wired and DefineInBuild has run; activating earlier
        // would start the components on a half-built screen.
        container.SetActive(false);
        engine::RectTransform& root =
            engine::UIBuilder::CreateElement(container.GetTransform(), "Home", engine::Placement::Stretch());
        engine::RectTransform& frame =
            engine::UIBuilder::CreateElement(root.GetTransform(), "Background", engine::Placement::Stretch());
        engine::RectTransform& content = engine::UIBuilder::CreateElement(
            frame.GetTransform(), "Content", {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {}, {0.0f, 0.0f}});
        scroll = &frame.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetViewport(&frame);
        scroll->SetContent(&content);
        // Leaves horizontal movement alone, the direction the slider controls.
        scroll->SetVertical(false);
        auto& resize =
            content.GetGameObject().AddComponent<ResizeToMobileRatio>(&content, referenceWidth, 1920);
        blur = &engine::CreateGameObject("Blur", &root.GetTransform()).AddComponent<engine::CanvasGroup>();
        home = &root.GetGameObject().AddComponent<HomeScreen>(HomeScreen::Parts{scroll, &resize, blur});
        home->DefineInBuild();
        container.SetActive(true);
        // Gives layout and resizing a frame to act, on which the parallax decision depends.
        harness.RunFrames(1);
    }

    support::HeadlessHarness harness;
    engine::ScrollRect* scroll = nullptr;
    engine::CanvasGroup* blur = nullptr;
    HomeScreen* home = nullptr;
};

TEST(HomeScreen, BackgroundFollowsTheSliderWhileItIsWiderThanTheCanvas) {
    // At full height the background is 2700 wide against a canvas of 1080, which leaves 1620 to
    // scroll.
    HomeScreenRun run(2700);
    EXPECT_TRUE(run.home->Paralax());
    EventsHolderMenuLayouts::UpdatedSliderPosition(0.75f);
    EventsHolderMenuLayouts::OffsetMainLayout(0.4f);
    EXPECT_NEAR(run.scroll->HorizontalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(run.blur->Alpha(), 0.4f);
}

TEST(HomeScreen, NarrowBackgroundStopsTheParallaxButTheBlurStillFollows) {
    HomeScreenRun run(1080);
    EXPECT_FALSE(run.home->Paralax());
    // The starting position is read, not assumed, because the test is about the slider event
    // leaving it alone.
    const float before = run.scroll->HorizontalNormalizedPosition();
    EventsHolderMenuLayouts::UpdatedSliderPosition(0.75f);
    EventsHolderMenuLayouts::OffsetMainLayout(0.4f);
    EXPECT_FLOAT_EQ(run.scroll->HorizontalNormalizedPosition(), before);
    // The blur does not depend on the parallax, so the offset still arrives.
    EXPECT_FLOAT_EQ(run.blur->Alpha(), 0.4f);
}

TEST(HomeScreen, HidesWithTheGameViewAndStopsListening) {
    HomeScreenRun run(2700);
    SceneSwitcherEventHolder::InitializedSceneGame();
    EXPECT_FALSE(run.home->GetGameObject().ActiveSelf());
    EventsHolderMenuLayouts::OffsetMainLayout(0.4f);
    // The alpha keeps its starting value of 1, so the offset raised while hidden was not applied.
    EXPECT_FLOAT_EQ(run.blur->Alpha(), 1.0f);
    SceneSwitcherEventHolder::InitializedSceneMain();
    // The hidden screen still heard the main view opening. That subscription has to outlast the
    // hiding, or the screen could not come back.
    EXPECT_TRUE(run.home->GetGameObject().ActiveSelf());
    EventsHolderMenuLayouts::OffsetMainLayout(0.4f);
    EXPECT_FLOAT_EQ(run.blur->Alpha(), 0.4f);
}

}  // namespace

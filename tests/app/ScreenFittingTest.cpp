/*
 * Checks the code that adapts the game to a device: the graphics tier with its resolution and
 * frame rate, the anchors taken from the safe area, the offsets for Android and iPhone, and the
 * resizing to a reference aspect. The pure calculations are called directly with tables of
 * numbers. The components run in a headless harness whose screen and device are set first, because
 * they read those values when they start.
 */
#include <gtest/gtest.h>

#include "app/screen/GraphicsLevelManager.h"
#include "app/screen/OffsetAndroidController.h"
#include "app/screen/OffsetIPhoneController.h"
#include "app/screen/ResizeToMobileRatio.h"
#include "app/screen/SafeAreaData.h"
#include "app/screen/SafeAreaScale.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/PlatformState.h"
#include "engine/runtime/QualitySettings.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessHarness.h"

namespace {

using Tier = GraphicsLevelManager::GraphicsType;

TEST(GraphicsTier, DeviceFactsDecideTheTier) {
    struct Case {
        int processors, frequency, memory, width;
        Tier tier;
    };
    // With 4 processors, 1800 MHz and a width of 1080, memory alone decides: 1023 MB is Low, 1024
    // MB is Mid and 2048 MB is High. The rows with 2 processors, 1200 MHz or a width of 1023 show
    // that one weak fact gives Low even with plenty of memory.
    const Case cases[] = {
        {2, 3000, 8192, 2048, Tier::Low},  {4, 1800, 1536, 1080, Tier::Mid},
        {4, 1800, 3072, 1080, Tier::High}, {4, 1800, 2048, 1080, Tier::High},
        {4, 1800, 1024, 1080, Tier::Mid},  {4, 1800, 1023, 1080, Tier::Low},
        {4, 1200, 3072, 1080, Tier::Low},  {4, 1800, 3072, 1023, Tier::Low},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GraphicsLevelManager::TierFor(c.processors, c.frequency, c.memory, c.width), c.tier)
            << c.processors << " cpus " << c.frequency << " MHz " << c.memory << " MB " << c.width << " px";
    }
}

TEST(GraphicsTier, DenseScreensDrawAtALowerResolution) {
    struct Case {
        int memory;  // with 4 processors at 1800 MHz
        int processors;
        float dpi;
        engine::Resolution resolution;
    };
    // The scale depends on the tier. High at 251 dpi draws at 85 percent (1080 x 0.85 = 918),
    // while 250 dpi still draws in full. Mid at 300 dpi and Low at 160 dpi draw at 75 percent
    // (1080 x 0.75 = 810), and Low at 150 dpi stays in full.
    const Case cases[] = {
        {3072, 4, 251.0f, {918, 1632, 60}},  {3072, 4, 250.0f, {1080, 1920, 60}},
        {1536, 4, 300.0f, {810, 1440, 60}},  {3072, 2, 160.0f, {810, 1440, 60}},
        {3072, 2, 150.0f, {1080, 1920, 60}},
    };
    for (const Case& c : cases) {
        // Each case gets a new harness, so a resolution lowered by one case is not the starting
        // point of the next.
        support::HeadlessHarness harness;
        engine::DeviceSettings device;
        device.processorCount = c.processors;
        device.processorFrequency = 1800;
        device.systemMemorySize = c.memory;
        engine::Device::Configure(device);
        engine::Screen::SetDpi(c.dpi);
        // Starting from 30 makes the High tier's 60 visible as the work of OnInit.
        engine::Application::SetTargetFrameRate(30);
        GraphicsLevelManager::Instance().OnInit();
        EXPECT_EQ(engine::Screen::CurrentResolution(), c.resolution)
            << c.memory << " MB at " << c.dpi << " dpi";
        const bool high = GraphicsLevelManager::Instance().GraphicsLevel() == Tier::High;
        EXPECT_EQ(engine::Application::TargetFrameRate(), high ? 60 : 30);
    }
}

TEST(GraphicsTier, ForcedTierSetsTheQualityLevelAndSkipsTheDeviceCheck) {
    support::HeadlessHarness harness;
    engine::DeviceSettings device;
    // Two processors alone make the device Low, so the Mid read later can come only from the
    // forced call.
    device.processorCount = 2;
    engine::Device::Configure(device);
    GraphicsLevelManager::Instance().OnInit();
    EXPECT_EQ(GraphicsLevelManager::Instance().GraphicsLevel(), Tier::Low);
    GraphicsLevelManager::Instance().SetForceGraphicsLevel(Tier::Mid);
    EXPECT_EQ(GraphicsLevelManager::Instance().GraphicsLevel(), Tier::Mid);
    EXPECT_EQ(engine::QualitySettings::QualityLevel(), 1);
}

TEST(SafeArea, AnchorsFollowTheSafeAreaAndAreAnnounced) {
    support::HeadlessHarness harness;
    engine::Screen::SetResolution(1080, 2340, true);
    engine::Screen::SetSafeArea({0.0f, 60.0f, 1080.0f, 2180.0f});
    int announced = 0;
    // The delegate is kept in a variable so that the same one can be unsubscribed. The event is
    // shared and outlives this test, while the delegate refers to a local counter.
    Delegate<void()> count([&announced] { ++announced; });
    EventsHolderCommon::OnDefinedAnchors.Subscribe(count);
    auto& data = engine::CreateGameObject("SafeAreaData").AddComponent<SafeAreaData>();
    harness.RunFrames(1);
    EventsHolderCommon::OnDefinedAnchors.UnsubscribeAll(count);
    EXPECT_EQ(announced, 1);
    // The rectangle holds x, y, width and height, so its top edge is 60 + 2180 = 2240, and the
    // anchors are fractions of the screen's height of 2340.
    EXPECT_FLOAT_EQ(data.AnchorTop(), 2240.0f / 2340.0f);
    EXPECT_FLOAT_EQ(data.AnchorBottom(), 60.0f / 2340.0f);
    EXPECT_FLOAT_EQ(data.AnchorLeft(), 0.0f);
    EXPECT_FLOAT_EQ(data.AnchorRight(), 1.0f);
}

TEST(SafeArea, PanelGivesBackAQuarterOfTheBottomAndATenthOfTheTopInset) {
    struct Case {
        engine::Rect safeArea;
        engine::Rect fitted;
    };
    // In the second case the bottom inset is 60, and giving back a quarter moves the edge to 60 -
    // 15 = 45. The top inset is 2340 - 2240 = 100, and a tenth of it moves the top to 2250. The
    // height is therefore 2250 - 45 = 2205. Without insets the area is unchanged.
    const Case cases[] = {
        {{0.0f, 0.0f, 1080.0f, 2240.0f}, {0.0f, 0.0f, 1080.0f, 2250.0f}},
        {{0.0f, 60.0f, 1080.0f, 2180.0f}, {0.0f, 45.0f, 1080.0f, 2205.0f}},
        {{0.0f, 0.0f, 1080.0f, 2340.0f}, {0.0f, 0.0f, 1080.0f, 2340.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeAreaScale::FittedSafeArea(c.safeArea, 2340.0f), c.fitted);

    support::HeadlessHarness harness;
    engine::Screen::SetResolution(1080, 2340, true);
    engine::Screen::SetSafeArea({0.0f, 60.0f, 1080.0f, 2180.0f});
    engine::GameObject& panel = engine::CreateGameObject("Panel");
    // No frame is run before the anchors are read, so the component has to fit the panel as soon
    // as it is added.
    panel.AddComponent<SafeAreaScale>();
    const engine::RectTransform& rect = *panel.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 45.0f / 2340.0f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 2250.0f / 2340.0f);
}

TEST(ScreenFitting, AndroidOffsetsTakeTheChosenEdgesOnly) {
    const OffsetAndroidController::Anchors current{{0.1f, 0.2f}, {0.9f, 0.8f}};
    using Types = OffsetAndroidController::OffsetTypes;
    // The values are passed as left, bottom, right, top. Left and right are taken even with None,
    // while the vertical anchors keep 0.2 and 0.8 unless the type names them.
    EXPECT_EQ(OffsetAndroidController::Fitted(Types::None, current, 0.0f, 0.05f, 1.0f, 0.95f),
              (OffsetAndroidController::Anchors{{0.0f, 0.2f}, {1.0f, 0.8f}}));
    EXPECT_EQ(OffsetAndroidController::Fitted(Types::TopAndBottom, current, 0.0f, 0.05f, 1.0f, 0.95f),
              (OffsetAndroidController::Anchors{{0.0f, 0.05f}, {1.0f, 0.95f}}));
}

TEST(ScreenFitting, IPhoneNotchOffsetNeedsAnExactModel) {
    EXPECT_TRUE(OffsetIPhoneController::NeedsTopOffset("iPhone10,3"));
    EXPECT_TRUE(OffsetIPhoneController::NeedsTopOffset("iPhone13,4"));
    // This begins with a listed model, so a match by prefix would wrongly accept it.
    EXPECT_FALSE(OffsetIPhoneController::NeedsTopOffset("iPhone10,31"));
    EXPECT_FALSE(OffsetIPhoneController::NeedsTopOffset("iPhone9,1"));
}

TEST(ScreenFitting, ElementTakesTheReferenceAspectInWholePercent) {
    support::HeadlessHarness harness;
    engine::GameObject& parent = engine::CreateGameObject("Parent");
    engine::RectTransform::Of(parent).SetSizeDelta({1200.0f, 1000.0f});
    engine::GameObject& element = engine::CreateGameObject("Element", &parent.GetTransform());
    engine::RectTransform& rect = engine::RectTransform::Of(element);
    rect.Stretch();
    auto& resize = element.AddComponent<ResizeToMobileRatio>(&rect, 1080, 1920);
    int resized = 0;
    resize.OnResized.Subscribe(Delegate<void()>([&resized] { ++resized; }));
    harness.RunFrames(1);
    // The aspect 1080 / 1920 is 56.25 percent, cut to 56. A height of 1000 then gives a width of
    // 560, and a stretched element stores the difference from its parent: 560 - 1200 = -640. The
    // uncut percentage would give -637.5.
    EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{-640.0f, 0.0f}));
    EXPECT_EQ(resize.ReferenceWidth(), 1080);
    EXPECT_EQ(resized, 1);
}

}  // namespace

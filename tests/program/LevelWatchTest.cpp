/*
 * Checks how long LevelWatch reports taps as refused while nothing on screen accounts for it, in a
 * level run headless. The fixture first brings the level to rest, with no layout open and taps
 * accepted. Each test then turns tapping off through the touch system's static state, lets harness
 * time pass and reads LockedSeconds.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/startup/DirectLevelLaunch.h"
#include "content/Content.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "play/TouchSystemPlayableObject.h"
#include "program/LevelWatch.h"
#include "program/ScreenTaps.h"
#include "support/HeadlessHarness.h"

namespace {

using Touch = TouchSystemPlayableObject;

// Level 4 launched directly, played until its opening layouts are gone and taps are on.
struct LevelWatchTest : testing::Test {
    void SetUp() override {
        content::RegisterScenes(harness.Runtime().Scenes());
        watch = &LevelWatch::Require(harness.Runtime());
        DirectLevelLaunch::Request(4);
        harness.Runtime().Scenes().LoadScene(content::FirstSceneName());
        // The level goals close by themselves; the information page about the level's new object is tapped
        // away.
        ASSERT_TRUE(RunUntil(
            [] {
                return LevelWatch::OpenLayouts() == std::vector<std::string>{"Layout Tutorial With Icons"};
            },
            8.0));
        harness.RunSeconds(0.6);
        ASSERT_TRUE(ScreenTaps::TapElement("Button Back"));
        ASSERT_TRUE(RunUntil([] { return LevelWatch::OpenLayouts().empty(); }, 2.0));
        ASSERT_TRUE(RunUntil([] { return !LevelWatch::TapsRefused(); }, 2.0));
    }

    // Advances the harness in steps of 0.1 seconds. The condition is checked before the first
    // step, so one that already holds costs no time, and once more after the last, so a change
    // during that step still counts.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (condition()) return true;
            harness.RunSeconds(0.1);
        }
        return condition();
    }

    support::HeadlessHarness harness;
    LevelWatch* watch = nullptr;
};

TEST_F(LevelWatchTest, CountsTheLongestStretchOfRefusedTapsThatNothingOnScreenExplains) {
    ASSERT_TRUE(watch->InLevel());
    EXPECT_EQ(watch->LevelResult(), LevelWatch::Result::Playing);
    const double before = watch->LockedSeconds();

    Touch::ActivateStateTappingOff();
    harness.RunSeconds(2.0);
    EXPECT_NEAR(watch->LockedSeconds(), 2.0, 0.05);
    // Taps back on end the stretch; a shorter one later leaves the longest as it was.
    Touch::ActivateStateTappingOn();
    harness.RunSeconds(0.5);
    Touch::ActivateStateTappingOff();
    harness.RunSeconds(1.0);
    // The second stretch lasts 1.0 second: a sum of both would read about 3.0 and the latest alone
    // about 1.0, so 2.0 fits only the longest.
    EXPECT_NEAR(watch->LockedSeconds(), 2.0, 0.05);
    EXPECT_GE(watch->LockedSeconds(), before);
}

TEST_F(LevelWatchTest, AnOpenPopUpExplainsRefusedTaps) {
    const double before = watch->LockedSeconds();
    EventsHolderPopUpLayouts::OpenLayoutLeave();
    harness.RunSeconds(0.5);
    ASSERT_FALSE(LevelWatch::OpenLayouts().empty());
    Touch::ActivateStateTappingOff();
    harness.RunSeconds(3.0);
    // Compared exactly, because no part of the three seconds may be counted while the pop-up is
    // open.
    EXPECT_DOUBLE_EQ(watch->LockedSeconds(), before);
}

}  // namespace

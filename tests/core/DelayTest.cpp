/*
 * Checks that delayed actions and wait routines run once after their share of game time, and not
 * at all once their handle is stopped or their object is switched off. The tests build a headless
 * harness first, schedule work that reports into local counters or lists, then move time on with
 * RunSeconds and look at what was reported.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/DelayUtilities.h"
#include "core/tools/DelayUtilitiesStatic.h"
#include "core/tools/MagicTools.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

// The longer delay is launched first, so the order 1, 2 must come from the delays. The checks fall
// at 0.1 s (nothing due), 0.3 s (the 0.2 s action) and 1.3 s (both, still once).
TEST(DelayUtilities, RunsEachActionOnceAfterItsDelayInGameTime) {
    support::HeadlessHarness harness;
    std::vector<int> ran;
    EXPECT_TRUE(DelayUtilitiesStatic::LaunchWithCoroutineDelay([&ran] { ran.push_back(2); }, 0.5f));
    EXPECT_TRUE(DelayUtilitiesStatic::LaunchWithCoroutineDelay([&ran] { ran.push_back(1); }, 0.2f));
    harness.RunSeconds(0.1);
    EXPECT_TRUE(ran.empty());
    harness.RunSeconds(0.2);
    EXPECT_EQ(ran, std::vector<int>{1});
    harness.RunSeconds(1.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(DelayUtilities, StoppedHandleNeverRunsItsAction) {
    support::HeadlessHarness harness;
    int ran = 0;
    engine::RoutineHandle handle;
    ASSERT_TRUE(DelayUtilitiesStatic::LaunchWithCoroutineDelay([&ran] { ++ran; }, handle, 0.2f));
    ASSERT_TRUE(handle);
    DelayUtilities::Instance()->StopCoroutine(handle);
    harness.RunSeconds(0.5);
    EXPECT_EQ(ran, 0);
}

TEST(DelayUtilities, KeepsRunningAcrossASceneLoad) {
    support::HeadlessHarness harness;
    harness.Runtime().Scenes().RegisterScene("Game", [](engine::Scene&) {});
    int ran = 0;
    ASSERT_TRUE(DelayUtilitiesStatic::LaunchWithCoroutineDelay([&ran] { ++ran; }, 0.3f));
    harness.Runtime().Scenes().LoadScene("Game");
    harness.RunSeconds(0.5);
    EXPECT_EQ(ran, 1);
}

struct Animated : engine::Component {
    std::vector<int> numbers;
    void Play(int number) { numbers.push_back(number); }
};

TEST(MagicTools, RoutinesWaitOnceThenCallOnceAndStopWithTheirComponent) {
    support::HeadlessHarness harness;
    auto& owner = engine::CreateGameObject("owner").AddComponent<Animated>();
    int callbacks = 0;
    owner.StartCoroutine(MagicTools::AwaitMethodIntParameter(0.2f, {&owner, &Animated::Play}, 3));
    owner.StartCoroutine(MagicTools::Instance().AwaitCallback(0.2f, [&callbacks] { ++callbacks; }));
    // An empty callable is accepted: the wait ends with nothing to call.
    owner.StartCoroutine(MagicTools::Delay(0.2f, {}));
    harness.RunSeconds(0.1);
    EXPECT_TRUE(owner.numbers.empty());
    harness.RunSeconds(0.5);
    EXPECT_EQ(owner.numbers, std::vector<int>{3});
    EXPECT_EQ(callbacks, 1);

    auto& other = engine::CreateGameObject("other").AddComponent<Animated>();
    other.StartCoroutine(MagicTools::AwaitMethod(0.2f, [&callbacks] { ++callbacks; }));
    // Switched off before its 0.2 s are over, the object ends its routine, so callbacks stays at
    // the 1 reached above.
    other.GetGameObject().SetActive(false);
    harness.RunSeconds(0.5);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace

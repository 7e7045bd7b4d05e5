#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "play/TouchSystemPlayableObject.h"
#include "support/HeadlessHarness.h"

namespace {

using T = TouchSystemPlayableObject;
using State = T::TouchState;

TEST(TouchState, CountedBlocksNestAndThePlainSwitchesOwnTheWholeDecision) {
    struct Case {
        const char* what;
        std::vector<std::function<void()>> steps;
        State expected;
    };
    const std::vector<Case> cases = {
        {"two blocks, one release",
         {T::ActivateStateTappingOffWithCounter, T::ActivateStateTappingOffWithCounter,
          T::ActivateStateTappingOnWithCounter},
         State::TappingOff},
        {"two blocks, two releases",
         {T::ActivateStateTappingOffWithCounter, T::ActivateStateTappingOffWithCounter,
          T::ActivateStateTappingOnWithCounter, T::ActivateStateTappingOnWithCounter},
         State::TappingOn},
        {"plain on drops every block",
         {T::ActivateStateTappingOffWithCounter, T::ActivateStateTappingOffWithCounter,
          T::ActivateStateTappingOn, T::ActivateStateTappingOffWithCounter,
          T::ActivateStateTappingOnWithCounter},
         State::TappingOn},
        {"plain off keeps the blocks",
         {T::ActivateStateTappingOffWithCounter, T::ActivateStateTappingOff,
          T::ActivateStateTappingOnWithCounter},
         State::TappingOn},
        {"a release at 0 ends a power-up state",
         {[] { T::SetTouchStateCurrent(State::Rockets); }, T::ActivateStateTappingOnWithCounter},
         State::TappingOn},
        {"the tutorial neither counts nor changes",
         {[] { T::SetTouchStateCurrent(State::Tutorial); }, T::ActivateStateTappingOffWithCounter,
          T::ActivateStateTappingOnWithCounter},
         State::Tutorial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::HeadlessHarness harness;
        EXPECT_EQ(T::TouchStateCurrent(), State::TappingOn);
        for (const auto& step : c.steps) step();
        EXPECT_EQ(T::TouchStateCurrent(), c.expected);
    }
}

TEST(TouchState, FirstUseSwitchesMultiTouchOff) {
    support::HeadlessHarness harness;
    ASSERT_TRUE(engine::Input::MultiTouchEnabled());
    T::TouchStateCurrent();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

}  // namespace

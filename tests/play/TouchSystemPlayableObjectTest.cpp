/*
 * Checks how several holders share one switch for taps. A block belongs to a pair of kind and id,
 * so a holder can release only its own, and taps return when the last block goes. The plain
 * switches and Reset act on the whole state instead. Each table entry plays its steps in order,
 * then the resulting state and the number of blocks still held are compared.
 */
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

TEST(TouchState, HoldersBlockInTheirOwnNameAndThePlainSwitchesOwnTheWholeDecision) {
    using B = T::Blocker;
    struct Case {
        const char* what;
        std::vector<std::function<void()>> steps;
        State expected;
        int held;
    };
    // The step runs long after this call has returned, so kind and id are copied into it;
    // references would dangle.
    const auto block = [](B kind, std::uint64_t id) { return [=] { T::Block(kind, id); }; };
    const auto unblock = [](B kind, std::uint64_t id) { return [=] { T::Unblock(kind, id); }; };
    // In the first case Layout 1 and Menu 2 make two blocks; releasing Layout 1 leaves one, so
    // taps stay off. The last release leads to TappingOn even from a power-up or the tutorial; the
    // earlier state is not restored. Plain off adds no block of its own, so a single release is
    // enough to end it.
    const std::vector<Case> cases = {
        {"two holders, one lets go",
         {block(B::Layout, 1), block(B::Menu, 2), unblock(B::Layout, 1)},
         State::TappingOff,
         1},
        {"two holders, both let go",
         {block(B::Layout, 1), block(B::Booster, 2), unblock(B::Booster, 2), unblock(B::Layout, 1)},
         State::TappingOn,
         0},
        {"a holder blocking twice holds one block",
         {block(B::Layout, 1), block(B::Layout, 1), unblock(B::Layout, 1)},
         State::TappingOn,
         0},
        {"a holder that never blocked releases nothing",
         {block(B::Layout, 1), unblock(B::Layout, 2), unblock(B::Menu, 1)},
         State::TappingOff,
         1},
        {"the same id of another kind is another holder",
         {block(B::Fader, 1), block(B::Booster, 1), unblock(B::Fader, 1)},
         State::TappingOff,
         1},
        {"plain on drops every block",
         {block(B::Layout, 1), block(B::Menu, 2), T::ActivateStateTappingOn},
         State::TappingOn,
         0},
        {"a level start drops every block",
         {block(B::Layout, 1), block(B::Fader, 2), T::Reset},
         State::TappingOn,
         0},
        {"plain off keeps the blocks",
         {block(B::Layout, 1), T::ActivateStateTappingOff, unblock(B::Layout, 1)},
         State::TappingOn,
         0},
        {"the last release ends a power-up state",
         {block(B::Layout, 1), [] { T::SetTouchStateCurrent(State::Rockets); }, unblock(B::Layout, 1)},
         State::TappingOn,
         0},
        {"layouts and the menu take no block in the tutorial",
         {[] { T::SetTouchStateCurrent(State::Tutorial); }, block(B::Layout, 1), block(B::Menu, 2),
          unblock(B::Layout, 1)},
         State::Tutorial,
         0},
        {"the fader and boosters block in the tutorial too",
         {[] { T::SetTouchStateCurrent(State::Tutorial); }, block(B::Fader, 1), block(B::Booster, 2),
          unblock(B::Fader, 1), unblock(B::Booster, 2)},
         State::TappingOn,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The touch state is static, so each case gets a new harness, and the check below confirms
        // that nothing of the previous case is left, such as a tutorial state.
        support::HeadlessHarness harness;
        EXPECT_EQ(T::TouchStateCurrent(), State::TappingOn);
        for (const auto& step : c.steps) step();
        EXPECT_EQ(T::TouchStateCurrent(), c.expected);
        EXPECT_EQ(T::CounterStatesTappingOff(), c.held);
    }
}

TEST(TouchState, FirstUseSwitchesMultiTouchOff) {
    support::HeadlessHarness harness;
    ASSERT_TRUE(engine::Input::MultiTouchEnabled());
    // Called for its side effect: asking for the state counts as the first use, and the result is
    // not needed.
    T::TouchStateCurrent();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
}

}  // namespace

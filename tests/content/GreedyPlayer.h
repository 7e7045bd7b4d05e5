#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "support/HeadlessHarness.h"

namespace contenttest {

// Plays the level on the field as a simple player would, with real screen taps through the main camera:
// a booster when there is one, else the largest group of a colour a goal still needs, else the largest
// group. It taps only while taps are on and waits for the field to settle between moves.
class GreedyPlayer {
public:
    explicit GreedyPlayer(support::HeadlessHarness& harness) : _harness(harness) {}

    // Plays until the goals are collected or the moves are spent, or the time runs out; true when the goals
    // are collected.
    bool PlayUntilGoalsOrNoMoves(double seconds);

    // The screen pixel where the next move would tap, none when there is nothing worth tapping.
    static std::optional<engine::Vector2> NextTap();

private:
    support::HeadlessHarness& _harness;
};

}  // namespace contenttest

#pragma once

#include <cstdint>

// The game clock: time since 2020-01-01 00:00 UTC by the device's UTC clock (the engine's clock of the
// running runtime, so the virtual clock in tests). Lives and infinite lives are stamped with it and keep
// running while the game is closed. A device clock set before the epoch gives negative values.
class TimeTools {
public:
    // 2020-01-01 00:00:00 UTC as seconds since 1970-01-01.
    static constexpr double EpochStartUnixSeconds = 1'577'836'800.0;

    // Milliseconds since the epoch, with the fraction of a millisecond (whole 100 ns ticks).
    static double CurrentTime();
    // Seconds since the epoch: the clock of field objects, hints, the spawner and the path follower.
    static double CurrentSecondsD();
    static float CurrentSecondsF();
    // Whole seconds since the epoch, truncated toward zero.
    static std::int64_t CurrentSecondsL();
};

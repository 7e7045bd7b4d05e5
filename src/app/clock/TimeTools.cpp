/*
 * Gives the milliseconds since a fixed epoch, and seconds derived from them, by the current
 * runtime's clock or, without a runtime, the system clock.
 */
#include "app/clock/TimeTools.h"

#include <cmath>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"

namespace {

double UtcNowUnixSeconds() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) return runtime->GetClock().UtcNowUnixSeconds();
    return engine::SystemClock().UtcNowUnixSeconds();
}

}  // namespace

double TimeTools::CurrentTime() {
    // Rounds to whole 100-nanosecond ticks: 1.5 seconds is 15,000,000 ticks, returned as 1,500
    // milliseconds.
    const double ticks = std::round((UtcNowUnixSeconds() - EpochStartUnixSeconds) * 1e7);
    return ticks * 0.0001;
}

double TimeTools::CurrentSecondsD() {
    return CurrentTime() / 1000.0;
}

float TimeTools::CurrentSecondsF() {
    return static_cast<float>(CurrentSecondsD());
}

std::int64_t TimeTools::CurrentSecondsL() {
    return static_cast<std::int64_t>(CurrentTime() / 1000.0);
}

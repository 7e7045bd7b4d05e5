/*
 * Passes on the whole seconds that TimeTools gives.
 */
#include "app/clock/DeviceTimer.h"

#include "app/clock/TimeTools.h"

std::int64_t DeviceTimer::CpuSeconds() {
    return TimeTools::CurrentSecondsL();
}

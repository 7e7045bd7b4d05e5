#pragma once

#include <cstdint>

// The game clock in whole seconds: the clock of lives and infinite lives.
class DeviceTimer {
public:
    // TimeTools::CurrentTime() / 1000, truncated toward zero.
    static std::int64_t CpuSeconds();
};

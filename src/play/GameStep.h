#pragma once

#include <cstdint>

// Numbers the presses of normal play, so field objects can tell whether something happened within the same
// tap. Only the tap dispatcher advances it; it lives for the whole run. Main thread only.
class GameStep {
public:
    static std::int32_t Step() { return _step; }
    static void SetStep(std::int32_t step) { _step = step; }

private:
    static inline std::int32_t _step = 0;
};

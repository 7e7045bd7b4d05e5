#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// value + by (an int-sized amount), held within [least, the largest int]: no amount raised on a bus overflows
// a counter.
inline int SaturatingAdd(int value, std::int64_t by, std::int64_t least = std::numeric_limits<int>::min()) {
    const std::int64_t sum = std::int64_t{value} + by;
    return static_cast<int>(std::clamp<std::int64_t>(sum, least, std::numeric_limits<int>::max()));
}

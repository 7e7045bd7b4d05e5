#include "engine/runtime/RandomSource.h"

#include <algorithm>

namespace engine {

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    if (!_scriptedInts.empty()) {
        int v = _scriptedInts.front();
        _scriptedInts.pop_front();
        return std::clamp(v, min, maxExclusive - 1);
    }
    // Rejection sampling keeps every value equally likely and the sequence the same on every platform.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = _engine();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float RandomSource::Range(float min, float maxInclusive) {
    if (!_scriptedFloats.empty()) {
        float v = _scriptedFloats.front();
        _scriptedFloats.pop_front();
        return std::clamp(v, std::min(min, maxInclusive), std::max(min, maxInclusive));
    }
    // 24 random bits over [0, 2^24 - 1] reach both ends exactly.
    float unit = static_cast<float>(_engine() >> 8) / 16777215.0f;
    return min + (maxInclusive - min) * unit;
}

}  // namespace engine

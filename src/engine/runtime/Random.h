#pragma once

#include <cstdint>

namespace engine {

class RandomSource;

// The current runtime's random source, for code that draws numbers.
class Random {
public:
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float Value();
    static void InitState(uint32_t seed);
    static RandomSource& Source();
};

}  // namespace engine

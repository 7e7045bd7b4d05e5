#pragma once

// Uniform integer draws from the engine's seeded random source.
class RandomeGenerator {
public:
    // A uniform integer in [min, max), max excluded; min when max is not above min.
    static int GetRandomeValue(int min, int max);
};

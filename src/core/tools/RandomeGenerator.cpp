#include "core/tools/RandomeGenerator.h"

#include "engine/runtime/Random.h"

int RandomeGenerator::GetRandomeValue(int min, int max) {
    if (max <= min) return min;
    return engine::Random::Range(min, max);
}

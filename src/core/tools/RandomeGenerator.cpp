/*
 * Forwards integer draws to engine::Random, keeping no state here.
 */
#include "core/tools/RandomeGenerator.h"

#include "engine/runtime/Random.h"

int RandomeGenerator::GetRandomeValue(int min, int max) {
    return engine::Random::Range(min, max);
}

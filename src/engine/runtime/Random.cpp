/*
 * Forwards to the source of the runtime that Runtime::Require returns, so its callers share one
 * sequence.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/Runtime.h"

namespace engine {

RandomSource& Random::Source() { return Runtime::Require().Random(); }
int Random::Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
float Random::Range(float min, float maxInclusive) { return Source().Range(min, maxInclusive); }
float Random::Value() { return Source().Value(); }
// Restarts the drawn sequence; scripted values still queued stay.
void Random::InitState(uint32_t seed) { Source().Seed(seed); }

}  // namespace engine

#include "core/tools/DecorationRandom.h"

#include "engine/runtime/Runtime.h"

namespace {

// Keeps the decoration's sequence different from the game's for the same seed.
constexpr uint32_t StreamSalt = 0x5CE7E5u;

}  // namespace

DecorationRandom::DecorationRandom(uint32_t runSeed) : _source(runSeed ^ StreamSalt) {}

engine::RandomSource& DecorationRandom::Source() {
    engine::Runtime& runtime = engine::Runtime::Require();
    return runtime.GetOrAddSystem<DecorationRandom>(runtime.Options().seed)._source;
}

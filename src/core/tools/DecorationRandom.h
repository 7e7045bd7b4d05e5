#pragma once

#include "engine/runtime/RandomSource.h"
#include "engine/runtime/RuntimeSystem.h"

// The draws of whatever only dresses the view (scenery, pictures drawn for a screen), on a stream of their
// own: seeded from the run's seed, so a seeded run looks the same each time, but apart from the game's
// stream, so adding or removing decoration never shifts what play draws.
class DecorationRandom final : public engine::RuntimeSystem {
public:
    explicit DecorationRandom(uint32_t runSeed);

    // The current runtime's decoration stream.
    static engine::RandomSource& Source();

private:
    engine::RandomSource _source;
};

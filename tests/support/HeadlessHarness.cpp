/*
 * Fills in the options a test left open, owns the runtime made from them and advances it frame by
 * frame.
 */
#include "support/HeadlessHarness.h"

#include <cstdlib>

namespace support {

engine::RuntimeOptions HeadlessHarness::DefaultOptions() {
    engine::RuntimeOptions options;
    options.headless = true;
    options.frameTime = 1.0f / 60.0f;
    options.seed = 12345u;
    return options;
}

std::filesystem::path HeadlessHarness::SourceDataDir() {
    // A variable that is set but empty counts as unset, and the folder fixed at build time is
    // used.
    if (const char* dir = std::getenv("REEFPOP_SOURCE_DATA"); dir && *dir) return dir;
    return REEFPOP_SOURCE_DATA_DIR;
}

HeadlessHarness::HeadlessHarness() : HeadlessHarness(DefaultOptions()) {}

HeadlessHarness::HeadlessHarness(engine::RuntimeOptions options) {
    if (options.dataDir.empty()) options.dataDir = _dataDir.Path();
    if (options.resourcesDir.empty()) options.resourcesDir = SourceDataDir();
    // Set again here because the caller's options may not come from DefaultOptions.
    options.headless = true;
    _runtime = std::make_unique<engine::Runtime>(std::move(options));
}

HeadlessHarness::~HeadlessHarness() { _runtime.reset(); }

void HeadlessHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) _runtime->Frame();
}

void HeadlessHarness::RunSeconds(double seconds) {
    // The small allowance absorbs rounding: sixty steps of 1/60 s may add up to just under 1,
    // which would otherwise cost an extra frame.
    double until = _runtime->GameTime() + seconds - 1e-9;
    while (_runtime->GameTime() < until) _runtime->Frame();
}

}  // namespace support

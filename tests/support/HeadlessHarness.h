#pragma once

#include <filesystem>
#include <memory>

#include "engine/runtime/Runtime.h"
#include "support/TempDir.h"

namespace support {

// A runtime as tests want it: headless, on a virtual clock, a fixed frame time of 1/60 s, a fixed seed, a
// fresh data folder, and the project's data/ as resources. Nothing sleeps; time moves only by frames.
class HeadlessHarness {
public:
    static engine::RuntimeOptions DefaultOptions();

    HeadlessHarness();
    explicit HeadlessHarness(engine::RuntimeOptions options);
    ~HeadlessHarness();

    engine::Runtime& Runtime() { return *_runtime; }
    engine::VirtualClock& Clock() { return *_runtime->GetVirtualClock(); }
    const std::filesystem::path& DataDir() const { return _dataDir.Path(); }

    void RunFrames(int count);
    // Runs frames until at least this much game time has passed.
    void RunSeconds(double seconds);

    // The project's shipped data folder.
    static std::filesystem::path SourceDataDir();

private:
    TempDir _dataDir;
    std::unique_ptr<engine::Runtime> _runtime;
};

}  // namespace support

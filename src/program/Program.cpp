#include "program/Program.h"

#include <chrono>
#include <thread>

#include "content/Content.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"

bool ProgramLimitReached(const ProgramOptions& options, const engine::Runtime& runtime) {
    if (options.frames && runtime.FrameCount() >= *options.frames) return true;
    // A little slack so 2 s at 1/60 s per frame counts 120 frames, not 121.
    if (options.seconds && runtime.GameTime() + 1e-6 >= *options.seconds) return true;
    return false;
}

int RunProgram(const ProgramOptions& options) {
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options.headless;
    if (options.seed) runtimeOptions.seed = *options.seed;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.resourcesDir = options.resourcesDir;

    engine::Runtime runtime(runtimeOptions);
    content::RegisterScenes(runtime.Scenes());
    runtime.Scenes().LoadScene(content::FirstSceneName());

    using Clock = std::chrono::steady_clock;
    while (!runtime.QuitRequested() && !ProgramLimitReached(options, runtime)) {
        auto frameStart = Clock::now();
        runtime.Frame();
        if (!options.headless && runtime.Options().targetFrameRate > 0) {
            auto frameBudget = std::chrono::duration<double>(1.0 / runtime.Options().targetFrameRate);
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frameBudget));
        }
    }
    runtime.Shutdown();
    return 0;
}

/*
 * Carries out one run from its options to an exit code. It reads the input script, sets up the
 * runtime, display and systems, loads the first scene and then steps frames until a quit request
 * or a limit. Afterwards it saves the screenshot and the final report, and only then shuts the
 * runtime down. The exit code is 2 for a bad script or unknown scene, 1 when the display cannot be
 * opened or a requested output fails, and 0 otherwise.
 */
#include "program/Program.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>

#include "app/startup/DirectLevelLaunch.h"
#include "content/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "program/AutoPlayer.h"
#include "program/InputScript.h"
#include "program/LevelWatch.h"
#include "program/RunReport.h"

namespace {

// Headless runs draw nothing while they run (a screenshot draws the last frame once, at the end); others
// draw into a window.
std::unique_ptr<engine::RenderBackend> OpenDisplay(bool headless, const std::string& title,
                                                   std::string& error) {
    if (headless) return std::make_unique<engine::NullBackend>();
    return engine::WindowBackend::Open(title, engine::Screen::Width(), engine::Screen::Height(), error);
}

}  // namespace

// The limits are independent and the first one reached ends the run. With none set and no player,
// only a quit request stops it.
bool ProgramLimitReached(const ProgramOptions& options, const engine::Runtime& runtime) {
    if (options.frames && runtime.FrameCount() >= *options.frames) return true;
    if (const auto* player = runtime.GetSystem<AutoPlayer>(); player != nullptr && player->Done())
        return true;
    // A little slack so 2 s at 1/60 s per frame counts 120 frames, not 121.
    if (options.seconds && runtime.GameTime() + 1e-6 >= *options.seconds) return true;
    return false;
}

int RunProgram(const ProgramOptions& options) {
    // A bad script stops the run before it starts.
    InputScript script;
    if (!options.script.empty()) {
        try {
            script = InputScript::Load(options.script);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "reefpop: %s\n", error.what());
            return 2;
        }
    }
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options.headless;
    // Without a seed option the runtime's default stays in place. The automatic player below takes
    // its seed from the same field, so one number governs both.
    if (options.seed) runtimeOptions.seed = *options.seed;
    runtimeOptions.dataDir = options.dataDir;
    runtimeOptions.resourcesDir = options.resourcesDir;

    engine::Runtime runtime(runtimeOptions);
    std::string displayError;
    auto display = OpenDisplay(options.headless, runtimeOptions.productName, displayError);
    if (!display) {
        std::fprintf(stderr, "reefpop: %s\n", displayError.c_str());
        return 1;
    }
    // Taken before the display is moved into the render system, which owns it from then on. It is
    // null in headless runs, so uses of it must check first.
    auto* window = dynamic_cast<engine::WindowBackend*>(display.get());
    // Input first: it drains the window's events, quit and focus included.
    engine::InputSystem& input = engine::InputSystem::Require();
    script.Schedule(input);
    LevelWatch::Require(runtime);
    if (options.autoplay) runtime.GetOrAddSystem<AutoPlayer>(runtime, runtimeOptions.seed);
    auto& render = runtime.GetOrAddSystem<engine::RenderSystem>();
    render.SetBackend(std::move(display));
    content::RegisterScenes(runtime.Scenes());
    // The name can be checked only after the scenes have been registered.
    if (!options.scene.empty() && !runtime.Scenes().HasScene(options.scene)) {
        std::fprintf(stderr, "reefpop: there is no scene \"%s\"\n", options.scene.c_str());
        return 2;
    }
    // Requested before the first scene is loaded, so that the request is already there when the
    // scene starts.
    if (options.level) DirectLevelLaunch::Request(*options.level);
    runtime.Scenes().LoadScene(options.scene.empty() ? content::FirstSceneName() : options.scene);

    using Clock = std::chrono::steady_clock;
    // Starts at zero, so the first report is written after the first frame.
    double nextReport = options.reportEvery.value_or(0.0);
    while (!runtime.QuitRequested() && !ProgramLimitReached(options, runtime)) {
        auto frameStart = Clock::now();
        runtime.Frame();
        if (options.reportEvery && !options.report.empty() && runtime.GameTime() >= nextReport) {
            // The next time counts from this report and not from a fixed grid: with an interval of
            // 2 s, a report at 2.01 s is followed by one due at 4.01 s.
            nextReport = runtime.GameTime() + *options.reportEvery;
            try {
                RunReport::Write(options.report, RunReport::Collect(runtime));
            } catch (const std::exception& error) {
                // A failed report during the run is only printed and the run goes on; the final
                // one below decides the exit code.
                std::fprintf(stderr, "reefpop: %s\n", error.what());
            }
        }
        if (window && window->CloseRequested()) runtime.RequestQuit();
        // Only runs with a window are slowed to the target rate; headless ones go as fast as they
        // can. At 60 frames per second the budget is about 16.7 ms from the frame's start, so a
        // frame that took 10 ms sleeps for about 6.7 ms, and one over budget does not sleep.
        if (!options.headless && runtime.Options().targetFrameRate > 0) {
            auto frameBudget = std::chrono::duration<double>(1.0 / runtime.Options().targetFrameRate);
            std::this_thread::sleep_until(frameStart +
                                          std::chrono::duration_cast<Clock::duration>(frameBudget));
        }
    }
    // The "none" backend and a window keep no pixels: the last frame is drawn once more in memory.
    if (!options.screenshot.empty() && render.LastFrame() == nullptr) {
        render.SetBackend(std::make_unique<engine::OffscreenBackend>());
        render.OnRender();
    }
    // Counts as saved when no screenshot was asked for, so that a plain run ends with 0.
    bool saved = options.screenshot.empty() || render.SaveScreenshot(options.screenshot);
    if (!options.report.empty()) {
        try {
            RunReport::Write(options.report, RunReport::Collect(runtime));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "reefpop: %s\n", error.what());
            saved = false;
        }
    }
    // Comes after the screenshot and the report, since both still read from the runtime and its
    // systems.
    runtime.Shutdown();
    return saved ? 0 : 1;
}

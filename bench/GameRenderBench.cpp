// Cost of drawing one frame of the real game: shipped level 4 on the 1080 x 1920 screen, with its field,
// ground, backgrounds and every canvas of the game view, drawn offscreen after the level has settled.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/startup/DirectLevelLaunch.h"
#include "content/Content.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "support/HeadlessHarness.h"

namespace {

void GameViewFrame(benchmark::State& state) {
    support::HeadlessHarness harness;
    content::RegisterScenes(harness.Runtime().Scenes());
    DirectLevelLaunch::Request(4);
    harness.Runtime().Scenes().LoadScene(content::FirstSceneName());
    harness.RunSeconds(4.0);
    auto& render = harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
    render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    for (auto _ : state) render.OnRender();
}
BENCHMARK(GameViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

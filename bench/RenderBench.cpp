// Cost of drawing a full field on the 1080 x 1920 frame: a full-screen backdrop and 300 balls turned as
// physics leaves them, through the render system (sorting, culling, transforms, filtered drawing), against
// SDL's own scaled blits (which cannot turn) of the same pictures onto a surface of the same size.
// Prints both times and the ratio.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

constexpr int Balls = 300;
constexpr float CameraSize = 8.0f;  // 120 pixels per unit on a 1920-pixel-tall screen
constexpr float BallSize = 0.5f;

// Seconds per frame, written by Timed and read in main after the benchmarks. Zero means that
// benchmark did not run.
double oursSeconds = 0.0, referenceSeconds = 0.0;

engine::GradientSpec BackdropSpec() {
    engine::GradientSpec spec;
    spec.width = 270;
    spec.height = 480;
    spec.from = {0.1f, 0.5f, 0.7f, 1.0f};
    spec.to = {0.02f, 0.1f, 0.25f, 1.0f};
    spec.placement.pixelsPerUnit = 30.0f;  // 9 x 16 units: the whole view
    return spec;
}

engine::DiscSpec BallSpec() {
    engine::DiscSpec spec;
    spec.size = 128;
    spec.color = {0.9f, 0.3f, 0.3f, 1.0f};
    // 128 pixels at 256 per unit make a ball 0.5 units wide, which is 60 pixels on the screen.
    spec.placement.pixelsPerUnit = 128.0f / BallSize;
    return spec;
}

// Ball k's centre in world units, on a grid filling most of the view.
engine::Vector2 BallPosition(int k) {
    // Rows of 15, so 300 balls make 20 rows: ball 299 is column 14, row 19, at (3.7, 3.45).
    return {-4.0f + static_cast<float>(k % 15) * 0.55f, -7.0f + static_cast<float>(k / 15) * 0.55f};
}

// Stores the mean wall time of one iteration. The library may call a benchmark several times with
// growing iteration counts; each call overwrites the value, so the last one stands.
template <class F>
void Timed(benchmark::State& state, double& seconds, F&& frame) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) frame();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
              static_cast<double>(state.iterations());
}

void RenderSystemFrame(benchmark::State& state) {
    support::HeadlessHarness harness;
    auto& render = harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
    render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    engine::GameObject& cameraObject = engine::CreateGameObject("Camera");
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(CameraSize);
    engine::CreateGameObject("Backdrop")
        .AddComponent<engine::SpriteRenderer>()
        .SetSprite(engine::SpriteFactory::Gradient(BackdropSpec()));
    // One sprite shared by all balls, as the blit loop shares one surface.
    auto sprite = engine::SpriteFactory::Disc(BallSpec());
    for (int k = 0; k < Balls; ++k) {
        engine::GameObject& ball = engine::CreateGameObject("Ball");
        ball.GetTransform().SetPosition(engine::Vector3(BallPosition(k)));
        // Evaluated left to right: ball 60 gets 420 % 360 = 60 degrees. Varied angles keep the
        // balls from all being drawn upright.
        ball.GetTransform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(k * 7 % 360)});
        auto& renderer = ball.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSortingOrder(1);
    }
    harness.RunFrames(2);
    // Times the runtime's whole frame, not drawing alone; the scene holds little besides the
    // sprites and the camera.
    Timed(state, oursSeconds, [&] { harness.Runtime().Frame(); });
}
BENCHMARK(RenderSystemFrame)->Unit(benchmark::kMillisecond);

SDL_Surface* SurfaceOf(const engine::Texture& art) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, art.Width(), art.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    // A single copy works because a 32-bit surface has rows of exactly width * 4 bytes, with no
    // padding. The surface keeps its own pixels, so the sprite may go away afterwards; the caller
    // must free the surface.
    SDL_memcpy(surface->pixels, art.Pixels(), static_cast<size_t>(art.Width()) * art.Height() * 4);
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    return surface;
}

void SdlBlitFrame(benchmark::State& state) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ball = SurfaceOf(*engine::SpriteFactory::Disc(BallSpec())->GetTexture());
    SDL_Surface* backdrop = SurfaceOf(*engine::SpriteFactory::Gradient(BackdropSpec())->GetTexture());
    // The backdrop fills the frame, so it is copied without blending, the cheapest way for the
    // reference to draw it.
    SDL_SetSurfaceBlendMode(backdrop, SDL_BLENDMODE_NONE);
    // 1920 / 16 gives 120 pixels per unit, so a ball is 60 pixels wide, the same as in the render
    // system's frame.
    const float ppu = 1920.0f / (2.0f * CameraSize);
    const int side = static_cast<int>(BallSize * ppu);
    Timed(state, referenceSeconds, [&] {
        SDL_FillRect(frame, nullptr, 0xFF103050u);
        SDL_BlitScaled(backdrop, nullptr, frame, nullptr);
        for (int k = 0; k < Balls; ++k) {
            engine::Vector2 p = BallPosition(k);
            // World to screen: the origin goes to the centre (540, 960) and y is flipped, as SDL
            // counts downwards. Half a side is taken off because SDL places the top-left corner.
            // Ball 0 at (-4, -7) lands at (30, 1770).
            SDL_Rect to{static_cast<int>(540.0f + p.x * ppu) - side / 2,
                        static_cast<int>(960.0f - p.y * ppu) - side / 2, side, side};
            SDL_BlitScaled(ball, nullptr, frame, &to);
        }
        benchmark::DoNotOptimize(frame->pixels);
    });
    SDL_FreeSurface(backdrop);
    SDL_FreeSurface(ball);
    SDL_FreeSurface(frame);
}
BENCHMARK(SdlBlitFrame)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN because the ratio can be formed only once both benchmarks
// have finished.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A command-line filter can leave one benchmark out; its time is then zero and no ratio is
    // printed.
    if (oursSeconds > 0.0 && referenceSeconds > 0.0)
        std::printf("render system %.3f ms, SDL scaled blits %.3f ms, ratio %.2f\n", oursSeconds * 1e3,
                    referenceSeconds * 1e3, oursSeconds / referenceSeconds);
    return 0;
}

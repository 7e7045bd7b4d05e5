// The game in a real window: shipped level 4 played for a few seconds through the window's SDL renderer,
// printing frames per second and the mean and 95th-percentile frame time. Then the same frame's draw list
// replayed by a bare loop of SDL calls (no engine) on the same renderer, and the ratio of the two.
// Without a display it prints why and skips. Run under Xvfb: see the README.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/DirectLevelLaunch.h"
#include "content/Content.h"
#include "engine/render/DrawListPlayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/runtime/Screen.h"
#include "support/HeadlessHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WarmUpFrames = 240;
constexpr int MeasuredFrames = 360;

struct Figures {
    double fps, meanMs, p95Ms;
};

// The frame rate comes from the whole span of the loop, while the mean and the percentile come
// from the single frames. The callback has to present the frame itself, so any wait for vsync
// counts as frame time.
template <class F>
Figures Measure(F&& frame) {
    std::vector<double> ms;
    ms.reserve(MeasuredFrames);
    auto start = Clock::now();
    for (int i = 0; i < MeasuredFrames; ++i) {
        auto t0 = Clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    double total = std::chrono::duration<double>(Clock::now() - start).count();
    double mean = 0.0;
    for (double m : ms) mean += m;
    mean /= static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    // Valid after the sort above: 0.95 * 359 = 341.05, cut to index 341, so 18 of the 360 frames
    // come after it.
    double p95 = ms[static_cast<size_t>(0.95 * static_cast<double>(ms.size() - 1))];
    return {static_cast<double>(MeasuredFrames) / total, mean, p95};
}

// The draw list with its own copies of the pictures, replayed by nothing but SDL calls.
class BareReplay {
public:
    // The draw list is copied, so the replay does not depend on what the render system later does
    // with its own. Pictures are keyed by address and uploaded once however many commands use
    // them; commands without a picture need no upload.
    BareReplay(SDL_Renderer* renderer, const engine::DrawList& list) : _renderer(renderer), _list(list) {
        for (const engine::DrawCommand& command : _list.Commands())
            if (command.texture != nullptr && !_textures.contains(command.texture))
                _textures[command.texture] = {engine::DrawListPlayer::Upload(renderer, *command.texture),
                                              engine::DrawListPlayer::IsOpaque(*command.texture)};
    }
    // The textures belong to this object but the renderer does not, so the renderer must still
    // exist here. In main it does: this object is declared after the harness and is destroyed
    // before it.
    ~BareReplay() {
        for (auto& [picture, texture] : _textures) SDL_DestroyTexture(texture.first);
    }
    void Frame() {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        for (const engine::DrawCommand& command : _list.Commands()) {
            SDL_RenderSetClipRect(_renderer, &command.clip);
            SDL_Texture* texture = nullptr;
            if (command.texture != nullptr) {
                // The lookup cannot fail, as the constructor uploaded the pictures of this same
                // list.
                auto [made, opaque] = _textures.at(command.texture);
                texture = made;
                SDL_SetTextureBlendMode(texture, engine::DrawListPlayer::BlendFor(command, opaque));
            } else {
                // Without a texture SDL takes the blend mode from the renderer, otherwise from the
                // texture, so the mode is set in a different place in each branch.
                SDL_SetRenderDrawBlendMode(_renderer, engine::DrawListPlayer::BlendFor(command, false));
            }
            // Vertices are passed from the command's first one on, so its indices count from there
            // and not from the start of the list.
            SDL_RenderGeometry(_renderer, texture, _list.Vertices().data() + command.firstVertex,
                               command.vertexCount, _list.Indices().data() + command.firstIndex,
                               command.indexCount);
        }
        // Clipping stays set on the renderer between calls, so the last command's rectangle is
        // removed before the frame ends.
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Renderer* _renderer;
    engine::DrawList _list;
    std::map<const engine::Texture*, std::pair<SDL_Texture*, bool>> _textures;  // and whether opaque
};

}  // namespace

int main() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An empty DISPLAY counts as none, but a Wayland display alone is enough to go on. Skips
    // return 0, so a machine without a screen does not report a failure.
    if ((display == nullptr || *display == '\0') && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::printf("window_frame_bench: skipped: no display (set DISPLAY, e.g. under Xvfb)\n");
        return 0;
    }
    // These drivers can start without a display but show nothing, so their timings would say
    // nothing about a real window.
    if (driver != nullptr && (std::string(driver) == "dummy" || std::string(driver) == "offscreen")) {
        std::printf("window_frame_bench: skipped: SDL_VIDEODRIVER=%s shows no window\n", driver);
        return 0;
    }
    support::HeadlessHarness harness;
    std::string error;
    auto window = engine::WindowBackend::Open("window_frame_bench", engine::Screen::Width(),
                                              engine::Screen::Height(), error);
    if (!window) {
        std::printf("window_frame_bench: skipped: %s\n", error.c_str());
        return 0;
    }
    // Fetched before the window is handed to the render system. The move passes on ownership
    // without moving the backend itself, so this pointer stays good for the replay.
    SDL_Renderer* renderer = window->Renderer();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);

    auto& render = harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
    // Set before the scene loads, so the warm-up frames already draw to the window and first-use
    // costs fall outside the measurement.
    render.SetBackend(std::move(window));
    content::RegisterScenes(harness.Runtime().Scenes());
    DirectLevelLaunch::Request(4);
    harness.Runtime().Scenes().LoadScene(content::FirstSceneName());
    harness.RunFrames(WarmUpFrames);

    Figures engineFrame = Measure([&] { harness.Runtime().Frame(); });
    // The list of the last measured frame. No engine frame runs after this, so the counts printed
    // below describe the list that was replayed.
    const engine::DrawList& list = render.LastDrawList();
    BareReplay bare(renderer, list);
    // Replays one fixed picture 360 times, with no game logic, sorting or list building, so the
    // ratio shows what those add.
    Figures bareFrame = Measure([&] { bare.Frame(); });

    std::printf(
        "window_frame_bench: renderer '%s'%s, window %d x %d, level 4, %d frames, %zu draw calls, %zu "
        "vertices\n",
        info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "", outputW, outputH,
        MeasuredFrames, list.Commands().size(), list.Vertices().size());
    std::printf("  engine frame: %.1f fps, mean %.2f ms, p95 %.2f ms\n", engineFrame.fps, engineFrame.meanMs,
                engineFrame.p95Ms);
    std::printf("  bare SDL replay of the same draw list: %.1f fps, mean %.2f ms, p95 %.2f ms\n",
                bareFrame.fps, bareFrame.meanMs, bareFrame.p95Ms);
    // Under vsync both means are stretched towards the display's refresh interval and the ratio is
    // drawn towards 1, so read it together with the vsync note printed above.
    std::printf("  ratio engine / bare: %.2f x (goal <= 1.30)\n", engineFrame.meanMs / bareFrame.meanMs);
    return 0;
}

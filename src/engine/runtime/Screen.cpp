/*
 * Answers questions about the screen from the shared PlatformState and changes it through checked
 * setters. Nothing is cached here, so a new resolution, density or safe area shows in the next
 * query. The setters only record values and make no window calls.
 */
#include "engine/runtime/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/runtime/Debug.h"
#include "engine/runtime/PlatformState.h"

namespace engine {

namespace {
constexpr int MaxSide = 16384;
constexpr float DefaultDpi = 96.0f;
}  // namespace

int Screen::Width() {
    return PlatformState::Current().screenWidth;
}
int Screen::Height() {
    return PlatformState::Current().screenHeight;
}
float Screen::Dpi() {
    // A density that was set wins over the display's own.
    if (const auto& dpi = PlatformState::Current().dpi) return *dpi;
    // A display tells its density once video is up; headless runs have none and use the desktop standard.
    float diagonal = 0.0f;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0.0f)
        return diagonal;
    return DefaultDpi;
}
bool Screen::FullScreen() {
    return PlatformState::Current().fullScreen;
}

// Clips the stored area on each read. On a 1080 wide screen an area from x 1000 to 1200 ends at
// 1080.
Rect Screen::SafeArea() {
    const PlatformState& s = PlatformState::Current();
    Rect whole{0.0f, 0.0f, static_cast<float>(s.screenWidth), static_cast<float>(s.screenHeight)};
    if (!s.safeArea) return whole;
    // Kept inside the screen even after the resolution shrinks.
    float x0 = std::clamp(s.safeArea->XMin(), 0.0f, whole.width),
          y0 = std::clamp(s.safeArea->YMin(), 0.0f, whole.height);
    // The lower bound is x0, not 0, so an area wholly off the screen shrinks to zero width and
    // never turns negative.
    float x1 = std::clamp(s.safeArea->XMax(), x0, whole.width),
          y1 = std::clamp(s.safeArea->YMax(), y0, whole.height);
    return Rect::MinMax(x0, y0, x1, y1);
}

Resolution Screen::CurrentResolution() {
    const PlatformState& s = PlatformState::Current();
    return {s.screenWidth, s.screenHeight, s.refreshRate};
}

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    // A refused size leaves the whole state as it was, including the full screen flag and refresh
    // rate.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) {
        Debug::LogError("Screen: refusing the resolution " + std::to_string(width) + " x " +
                        std::to_string(height));
        return;
    }
    PlatformState& s = PlatformState::Current();
    s.screenWidth = width;
    s.screenHeight = height;
    s.fullScreen = fullScreen;
    if (refreshRate > 0) s.refreshRate = refreshRate;
}

void Screen::SetDpi(float dpi) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(dpi > 0.0f)) {
        Debug::LogError("Screen: dots per inch must be above 0");
        return;
    }
    PlatformState::Current().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    // Stored unclipped, so a part cut off by a small resolution returns when the screen grows.
    PlatformState::Current().safeArea = area;
}

}  // namespace engine

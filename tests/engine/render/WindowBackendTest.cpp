#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/render/WindowBackend.h"

using namespace engine;

namespace {

// Sets SDL's video driver for one test and puts the old value back.
class VideoDriver {
public:
    explicit VideoDriver(const char* name) {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) _old = old;
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (_old)
            setenv("SDL_VIDEODRIVER", _old->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

private:
    std::optional<std::string> _old;
};

}  // namespace

TEST(WindowBackend, WithoutADisplaySaysSoAndSuggestsHeadless) {
    // No driver at all, and a fall-back to SDL's invisible driver that nobody asked for.
    for (const char* drivers : {"no-such-display", "no-such-display,offscreen"}) {
        VideoDriver driver(drivers);
        std::string error;
        EXPECT_EQ(WindowBackend::Open("test", 1080, 1920, error), nullptr) << drivers;
        EXPECT_NE(error.find("No display"), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    }
}

TEST(WindowBackend, PresentsFramesAndNoticesACloseRequest) {
    VideoDriver driver("dummy");
    std::string error;
    auto window = WindowBackend::Open("test", 108, 192, error);
    ASSERT_NE(window, nullptr) << error;
    RenderTarget frame(108, 192);
    frame.Clear(Color::Red());
    window->Present(frame.List());
    frame.Reset(54, 96);
    window->Present(frame.List());
    EXPECT_FALSE(window->CloseRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(window->CloseRequested());
    EXPECT_TRUE(window->CloseRequested());  // peeking leaves the event for whoever reads input
    SDL_FlushEvent(SDL_QUIT);
}

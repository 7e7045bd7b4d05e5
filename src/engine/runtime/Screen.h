#pragma once

#include "engine/math/Rect.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const Resolution&) const = default;
};

// The screen the game draws on: its size in pixels (1080 x 1920, portrait, unless set), dots per inch (set,
// else the display's, else 96) and the safe area not covered by notches. Pixels count from the lower-left
// corner. The frame is drawn at this size; a window shows it scaled to fit the desktop.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen free of notches and rounded corners; the whole screen unless set.
    static Rect SafeArea();
    static Resolution CurrentResolution();
    static bool FullScreen();

    // Changes the drawing resolution (both sides at least 1 pixel); a refresh rate of 0 keeps the current
    // one.
    static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
    static void SetDpi(float dpi);
    // Clipped to the screen.
    static void SetSafeArea(Rect area);
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class InputSystem;
}

// Timed input for headless runs, one line each:
//   at SECONDS tap X Y          a tap at screen pixels (from the lower-left corner)
//   at SECONDS tap-world X Y    a tap at world units, turned into pixels by the main camera when it is due
// A '#' starts a comment that runs to the end of the line; blank lines are skipped.
struct InputScript {
    struct Tap {
        double seconds = 0.0;
        bool world = false;
        engine::Vector2 point{};
    };

    std::vector<Tap> taps;

    // Throws std::runtime_error naming the line ("line 3: ...") for a bad line.
    static InputScript Parse(const std::string& text);
    // Throws std::runtime_error when the file cannot be read or has a bad line.
    static InputScript Load(const std::filesystem::path& file);

    // Hands every tap to the input system's scripted events.
    void Schedule(engine::InputSystem& input) const;
};

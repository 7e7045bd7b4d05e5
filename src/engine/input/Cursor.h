#pragma once

#include <memory>

#include "engine/math/Vector2.h"

namespace engine {

class Texture;

enum class CursorMode { Auto, ForceSoftware };

// The mouse cursor's picture. The image is kept by the input system of the current runtime and shown through
// SDL whenever a window exists (at once, and again after a window appears); without a window it is only kept.
class Cursor {
public:
    struct Image {
        // Shared with the caller; null means the system's arrow.
        std::shared_ptr<const Texture> texture;
        // The pixel of the picture that points, from its top-left corner.
        Vector2 hotSpot;
        CursorMode mode = CursorMode::Auto;
    };

    static void SetCursor(std::shared_ptr<const Texture> texture, Vector2 hotSpot, CursorMode mode);
    static const Image& Current();
};

}  // namespace engine

#pragma once

#include <compare>

#include "engine/render/RenderTarget.h"

namespace engine {

// Where a screen-space drawing goes among the others: by sorting layer index, then order.
struct DrawOrder {
    int layer = 0;
    int order = 0;
    auto operator<=>(const DrawOrder&) const = default;
};

// Something drawn over the world in screen pixels, such as a user-interface canvas. The render system
// calls every registered drawer after all cameras, lowest DrawOrder first (equal orders in the order they
// were added). See RenderSystem::AddScreenDrawer.
class ScreenSpaceDrawer {
public:
    virtual ~ScreenSpaceDrawer() = default;
    virtual DrawOrder ScreenDrawOrder() const = 0;
    // Draws into the frame. Target pixel (0, 0) is the screen's top-left corner: a screen point (x, y)
    // counted from the lower-left corner is target pixel (x, target.Height() - y).
    virtual void DrawScreen(RenderTarget& target) = 0;
};

}  // namespace engine

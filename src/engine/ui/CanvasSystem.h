#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

// Knows the enabled canvases in the order they were enabled, orders them for drawing and raycasts, and lays
// them out in frames that draw nothing (headless runs without an offscreen backend), so positions set by
// layouts hold there too. Added by the first canvas that is enabled.
class CanvasSystem final : public RuntimeSystem {
public:
    // The current runtime's system, or null when no canvas was ever enabled.
    static CanvasSystem* Find();

    // Called by canvases when they are enabled and disabled.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    // Canvases that draw themselves and are shown, first drawn first: by draw order, then enabling order.
    std::vector<Canvas*> DrawUnits() const;
    // Every shown element under a screen point (pixels from the lower-left corner), topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    void OnRender() override;

private:
    std::vector<Ref<Canvas>> _canvases;
};

}  // namespace engine

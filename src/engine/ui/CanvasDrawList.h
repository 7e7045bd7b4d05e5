#pragma once

#include <optional>
#include <vector>

#include "engine/math/Matrix2D.h"
#include "engine/render/RenderTarget.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic of a canvas as it is drawn and hit, with what the objects above it say.
struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;             // canvas groups' opacity
    bool blocksRaycasts = true;     // canvas groups let raycasts through to it
    bool drawn = true;              // false for a mask's hidden graphic
    std::optional<PixelRect> clip;  // the masks above it, in target pixels
};

// The graphics a canvas draws, in drawing order: its hierarchy depth first, parents before children, skipping
// inactive objects, disabled graphics, the subtrees of disabled canvases and those of nested canvases that
// draw themselves. Building the list also lays the elements out.
class CanvasDrawList {
public:
    // `worldToTarget` maps the canvas's world space to the pixels the clip rectangles are counted in.
    static std::vector<CanvasDrawItem> Build(Canvas& canvas, const Matrix2D& worldToTarget);

private:
    struct State {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<PixelRect> clip;
    };
    static void Visit(GameObject& object, State state, bool isCanvasRoot, const Matrix2D& worldToTarget,
                      std::vector<CanvasDrawItem>& items);
};

}  // namespace engine

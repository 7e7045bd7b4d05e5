/*
 * Enables the canvas after its subscriptions and elements are set up.
 */
#include "ui/canvases/CanvasManagerPanels.h"

void CanvasManagerPanels::Initialize() {
    CanvasManagerAbstract::Initialize();
    EnableCanvas();
}

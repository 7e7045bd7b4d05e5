/*
 * Prepares a canvas manager and switches its canvas, with RequireCanvas as the one check for a
 * missing canvas.
 */
#include "ui/canvases/CanvasManagerAbstract.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void CanvasManagerAbstract::Initialize() {
    // Subscribing comes first, so an event raised while the elements initialise already finds the
    // manager listening.
    SubscribeToEvents();
    InitializeCanvasElements();
}

void CanvasManagerAbstract::EnableCanvas() {
    RequireCanvas().SetEnabled(true);
}

void CanvasManagerAbstract::DisableCanvas() {
    RequireCanvas().SetEnabled(false);
}

engine::Canvas& CanvasManagerAbstract::RequireCanvas() const {
    engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr) {
        throw std::logic_error("The canvas manager on \"" + GetGameObject().Name() + "\" has no canvas");
    }
    return *canvas;
}

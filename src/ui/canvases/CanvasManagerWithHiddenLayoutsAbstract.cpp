/*
 * Adds a background to a canvas manager and hides the canvas after set-up. Showing the background
 * does not enable the canvas.
 */
#include "ui/canvases/CanvasManagerWithHiddenLayoutsAbstract.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

void CanvasManagerWithHiddenLayoutsAbstract::Initialize() {
    CanvasManagerAbstract::Initialize();
    // A virtual call: a subclass that overrides DisableCanvas decides here whether the canvas goes
    // off.
    DisableCanvas();
}

void CanvasManagerWithHiddenLayoutsAbstract::ShowBackground() {
    RequireBackground().PlayAnimationShow();
}

void CanvasManagerWithHiddenLayoutsAbstract::HideBackground() {
    RequireBackground().PlayAnimationHide();
}

BackgroundLayouts& CanvasManagerWithHiddenLayoutsAbstract::RequireBackground() const {
    BackgroundLayouts* background = _background.Get();
    if (background == nullptr) {
        throw std::logic_error("The layouts canvas on \"" + GetGameObject().Name() + "\" has no background");
    }
    return *background;
}

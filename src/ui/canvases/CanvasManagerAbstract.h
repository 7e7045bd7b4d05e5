#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "ui/canvases/InitializerCanvasElementsAbstract.h"

// Owns one canvas: switching that canvas on and off shows and hides everything below the manager without
// deactivating any element.
class CanvasManagerAbstract : public InitializerCanvasElementsAbstract {
public:
    // Runs once, from StoragesCanvas: SubscribeToEvents, then InitializeCanvasElements. Subclasses add
    // their last step after the base.
    virtual void Initialize();
    virtual void SubscribeToEvents() {}
    // Throw when the canvas is missing (a wiring fault that ends the caller's callback).
    virtual void EnableCanvas();
    virtual void DisableCanvas();

    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    void SetCanvas(engine::Canvas* canvas) { _canvas = canvas; }

protected:
    CanvasManagerAbstract() = default;
    CanvasManagerAbstract(const CanvasManagerAbstract&) = default;

    engine::Canvas& RequireCanvas() const;

    engine::Ref<engine::Canvas> _canvas;
};

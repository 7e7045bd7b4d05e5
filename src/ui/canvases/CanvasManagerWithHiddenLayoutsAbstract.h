#pragma once

#include "engine/scene/Ref.h"
#include "ui/canvases/BackgroundLayouts.h"
#include "ui/canvases/CanvasManagerAbstract.h"

// A canvas of layouts with a background that dims what lies behind them. The canvas starts hidden.
class CanvasManagerWithHiddenLayoutsAbstract : public CanvasManagerAbstract {
public:
    // The base, then DisableCanvas.
    void Initialize() override;
    // Throw when the background is missing.
    void ShowBackground();
    void HideBackground();

    BackgroundLayouts* GetBackground() const { return _background.Get(); }
    void SetBackground(BackgroundLayouts* background) { _background = background; }

protected:
    CanvasManagerWithHiddenLayoutsAbstract() = default;
    CanvasManagerWithHiddenLayoutsAbstract(const CanvasManagerWithHiddenLayoutsAbstract&) = default;

private:
    BackgroundLayouts& RequireBackground() const;

    engine::Ref<BackgroundLayouts> _background;
};

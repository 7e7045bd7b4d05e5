#pragma once

#include "ui/canvases/CanvasManagerAbstract.h"

// The canvas of the panels, shown from initialisation on.
class CanvasManagerPanels : public CanvasManagerAbstract {
public:
    // The base, then EnableCanvas.
    void Initialize() override;
};

#pragma once

#include "ui/canvases/CanvasManagerWithHiddenLayoutsAbstract.h"

// The canvas of the full-screen additional layouts; every hide clip's end switches it off.
class CanvasManagerLayoutsAdditional : public CanvasManagerWithHiddenLayoutsAbstract {
public:
    void SubscribeToEvents() override;
};

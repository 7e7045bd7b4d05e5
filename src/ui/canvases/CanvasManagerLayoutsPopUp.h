#pragma once

#include "ui/canvases/CanvasManagerWithHiddenLayoutsAbstract.h"

// The canvas of the pop-ups. It comes on when a pop-up opens and goes off when a hide clip ends, unless a
// follow-up pop-up is queued (ControllerPopUpLayouts::LastLayout false), so the hand-over keeps it shown.
class CanvasManagerLayoutsPopUp : public CanvasManagerWithHiddenLayoutsAbstract {
public:
    void SubscribeToEvents() override;
    // Only while ControllerPopUpLayouts::LastLayout is true.
    void DisableCanvas() override;
};

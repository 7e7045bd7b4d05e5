/*
 * Ties the pop-up canvas and its background to events and makes hiding the canvas conditional.
 */
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"

#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/layouts/ControllerPopUpLayouts.h"

void CanvasManagerLayoutsPopUp::SubscribeToEvents() {
    using P = EventsHolderPopUpLayouts;
    P::OnEnableCanvas.Subscribe(this, &CanvasManagerLayoutsPopUp::EnableCanvas);
    P::OnShowBackground.Subscribe(this, &CanvasManagerLayoutsPopUp::ShowBackground);
    P::OnHideBackground.Subscribe(this, &CanvasManagerLayoutsPopUp::HideBackground);
    EventsHolderLayouts::OnClosedLayout.Subscribe(this, &CanvasManagerLayoutsPopUp::DisableCanvas);
}

void CanvasManagerLayoutsPopUp::DisableCanvas() {
    // The base Initialize also reaches this override, so hiding at start-up passes the same check
    // as hiding after a closed layout.
    if (ControllerPopUpLayouts::LastLayout()) CanvasManagerWithHiddenLayoutsAbstract::DisableCanvas();
}

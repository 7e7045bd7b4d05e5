/*
 * Ties the canvas and its background to separate events, so either can change without the other.
 */
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderLayouts.h"

void CanvasManagerLayoutsAdditional::SubscribeToEvents() {
    using A = EventsHolderAdditionalLayouts;
    A::OnEnableCanvas.Subscribe(this, &CanvasManagerLayoutsAdditional::EnableCanvas);
    A::OnShowBackground.Subscribe(this, &CanvasManagerLayoutsAdditional::ShowBackground);
    A::OnHideBackground.Subscribe(this, &CanvasManagerLayoutsAdditional::HideBackground);
    // The pop-up canvas listens to this same event, so each raise reaches both managers'
    // DisableCanvas.
    EventsHolderLayouts::OnClosedLayout.Subscribe(this, &CanvasManagerLayoutsAdditional::DisableCanvas);
}

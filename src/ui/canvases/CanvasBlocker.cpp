/*
 * Switches the canvas by blocker events and keeps in _clickType what the next tap has to do.
 */
#include "ui/canvases/CanvasBlocker.h"

#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderPanels.h"

void CanvasBlocker::Initialize() {
    CanvasManagerAbstract::Initialize();
    DisableCanvas();
}

void CanvasBlocker::SubscribeToEvents() {
    using B = EventsHolderBlocker;
    B::OnActivateBlocker.Subscribe(this, &CanvasBlocker::EnableCanvas);
    B::OnDeactivateBlocker.Subscribe(this, &CanvasBlocker::DisableCanvas);
    B::OnResetClickType.Subscribe(this, &CanvasBlocker::ResetClickType);
    B::OnSetClickTypeWinEvent.Subscribe(this, &CanvasBlocker::SetClickTypeWinEvent);
}

void CanvasBlocker::Click() {
    if (_clickType == ClickType::WinEvent) EventsHolderPanels::HideWinEvent();
    // Cleared after the request, so one WinEvent setting yields one HideWinEvent, and further taps
    // do nothing.
    _clickType = ClickType::None;
}

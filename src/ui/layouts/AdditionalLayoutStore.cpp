/*
 * Opens the store on its event and makes its back button return to the previous layout.
 */
#include "ui/layouts/AdditionalLayoutStore.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/ControllerAdditionalLayouts.h"

void AdditionalLayoutStore::SubscribeToEvents() {
    AdditionalLayoutAbstract::SubscribeToEvents();
    EventsHolderAdditionalLayouts::OnOpenLayoutStore.Subscribe(this, &AdditionalLayoutStore::OpenLayout);
}

void AdditionalLayoutStore::ClickButtonBack() {
    // Must be set before hiding, because the pending action is read when the layout is disabled.
    ControllerAdditionalLayouts::SetActionOpenLayoutPrevious();
    HideLayout();
}

/*
 * Opens the gift layout on its event and, on the back button, sets the return action before
 * hiding, since the action runs at the disabling.
 */
#include "ui/leveldots/AdditionalLayoutGift.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/ControllerAdditionalLayouts.h"

void AdditionalLayoutGift::SubscribeToEvents() {
    AdditionalLayoutAbstract::SubscribeToEvents();
    EventsHolderAdditionalLayouts::OnOpenLayoutGift.Subscribe(this, &AdditionalLayoutGift::OpenLayout);
}

void AdditionalLayoutGift::ClickButtonBack() {
    ControllerAdditionalLayouts::SetActionOpenLayoutPrevious();
    HideLayout();
}

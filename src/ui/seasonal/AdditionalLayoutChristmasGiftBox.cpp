/*
 * Connects the gift box layout to its opening and closed events. A claim only starts the hiding,
 * and Disable follows on the closed event. Claiming grants nothing: ChristmasGiftBoxIcons does
 * that in its OnEnable.
 */
#include "ui/seasonal/AdditionalLayoutChristmasGiftBox.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderLayouts.h"

void AdditionalLayoutChristmasGiftBox::SubscribeToEvents() {
    AdditionalLayoutAbstract::SubscribeToEvents();
    EventsHolderAdditionalLayouts::OnOpenLayoutChristmasGiftBox.Subscribe(
        this, &AdditionalLayoutChristmasGiftBox::OpenLayout);
    EventsHolderLayouts::OnClosedLayoutChristmasGiftBox.Subscribe(this,
                                                                  &AdditionalLayoutChristmasGiftBox::Disable);
}

void AdditionalLayoutChristmasGiftBox::ClickButtonClaim() {
    HideLayout();
}

/*
 * Opens the tutorial layout with icons on its own event; going back works as in
 * AdditionalLayoutTutorial.
 */
#include "ui/tutorial/AdditionalLayoutTutorialWithIcons.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/ControllerAdditionalLayouts.h"

void AdditionalLayoutTutorialWithIcons::SubscribeToEvents() {
    AdditionalLayoutAbstract::SubscribeToEvents();
    EventsHolderAdditionalLayouts::OnOpenLayoutTutorialWithIcons.Subscribe(
        this, &AdditionalLayoutTutorialWithIcons::OpenLayout);
}

void AdditionalLayoutTutorialWithIcons::ClickButtonBack() {
    // The follow-up has to be chosen before HideLayout, which begins the closing that it follows.
    ControllerAdditionalLayouts::SetActionOpenLayoutPrevious();
    HideLayout();
}

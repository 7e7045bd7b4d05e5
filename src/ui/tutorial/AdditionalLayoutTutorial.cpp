/*
 * Opens the tutorial layout on its event and, on going back, arranges the return to the previous
 * layout.
 */
#include "ui/tutorial/AdditionalLayoutTutorial.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/ControllerAdditionalLayouts.h"

void AdditionalLayoutTutorial::SubscribeToEvents() {
    AdditionalLayoutAbstract::SubscribeToEvents();
    EventsHolderAdditionalLayouts::OnOpenLayoutTutorial.Subscribe(this,
                                                                  &AdditionalLayoutTutorial::OpenLayout);
}

void AdditionalLayoutTutorial::ClickButtonBack() {
    // Set before hiding starts, so the follow-up is in place whenever the hiding finishes.
    ControllerAdditionalLayouts::SetActionOpenLayoutPrevious();
    HideLayout();
}

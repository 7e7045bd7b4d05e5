/*
 * Gives additional layouts their shared opening and closing behaviour. While enabled, a layout
 * listens for background, back and close taps, each of which hides it by default. Opening also
 * enables the canvas and plays a sound, and being disabled launches whatever follow-up
 * ControllerAdditionalLayouts holds.
 */
#include "ui/layouts/AdditionalLayoutAbstract.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderAudio.h"
#include "ui/layouts/ControllerAdditionalLayouts.h"

void AdditionalLayoutAbstract::SubscribeToEventsAfterEnable() {
    HiddenLayoutAbstract::SubscribeToEventsAfterEnable();
    using A = EventsHolderAdditionalLayouts;
    A::OnClickBackground.Subscribe(this, &AdditionalLayoutAbstract::ClickBackground);
    // The click handlers are virtual, so the pointer reaches an override: AdditionalLayoutStore
    // changes its back button without subscribing again.
    A::OnClickButtonBack.Subscribe(this, &AdditionalLayoutAbstract::ClickButtonBack);
    A::OnClickButtonClose.Subscribe(this, &AdditionalLayoutAbstract::ClickButtonClose);
}

void AdditionalLayoutAbstract::UnsubscribeFromEventsBeforeDisable() {
    HiddenLayoutAbstract::UnsubscribeFromEventsBeforeDisable();
    using A = EventsHolderAdditionalLayouts;
    A::OnClickBackground.Unsubscribe(this, &AdditionalLayoutAbstract::ClickBackground);
    A::OnClickButtonBack.Unsubscribe(this, &AdditionalLayoutAbstract::ClickButtonBack);
    A::OnClickButtonClose.Unsubscribe(this, &AdditionalLayoutAbstract::ClickButtonClose);
}

void AdditionalLayoutAbstract::OnDisable() {
    // Skipped during teardown, when the layout is being destroyed and not closed, so that no
    // follow-up layout opens.
    if (!IsTearingDown()) ControllerAdditionalLayouts::LaunchActionAfterDisabled();
    HiddenLayoutAbstract::OnDisable();
}

void AdditionalLayoutAbstract::OpenLayout() {
    HiddenLayoutAbstract::OpenLayout();
    EventsHolderAdditionalLayouts::EnableCanvas();
    EventsHolderAudio::LayoutPopUp();
}

void AdditionalLayoutAbstract::ClickBackground() {
    HideLayout();
}

void AdditionalLayoutAbstract::ClickButtonBack() {
    HideLayout();
}

void AdditionalLayoutAbstract::ClickButtonClose() {
    HideLayout();
}

void AdditionalLayoutAbstract::ShowBackground() {
    EventsHolderAdditionalLayouts::ShowBackground();
}

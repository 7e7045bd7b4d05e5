/*
 * Shows, hides and pulses the event button in answer to panel events, and turns a tap into the
 * opening of the event screen. The subscriptions have to outlast hiding, since the enable event is
 * what brings a hidden button back.
 */
#include "ui/seasonal/ButtonChristmas.h"

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderPanels.h"

void ButtonChristmas::Initialize() {
    CanvasElementAbstract::Initialize();
    Disable();
}

void ButtonChristmas::SubscribeToEvents() {
    using P = EventsHolderPanels;
    P::OnEnableButtonEventChristmas.Subscribe(this, &ButtonChristmas::Enable);
    P::OnDisableButtonEventChristmas.Subscribe(this, &ButtonChristmas::Disable);
    P::OnDestinationChristmasBall.Subscribe(this, &ButtonChristmas::SetPulseTrue);
}

void ButtonChristmas::Click() {
    EventsHolderAdditionalLayouts::OpenLayoutChristmas();
}

// The bool stays set until SetPulseFalse clears it, so further arrivals change nothing.
void ButtonChristmas::SetPulseTrue() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Pulse", true);
}

void ButtonChristmas::SetPulseFalse() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Pulse", false);
}

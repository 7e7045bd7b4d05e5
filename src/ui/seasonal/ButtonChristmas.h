#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"

// The seasonal event's button: hidden from initialisation until the event is switched on
// (EventsHolderPanels::OnEnableButtonEventChristmas); it pulses when a flying event ball has reached it. A
// tap opens the event screen.
class ButtonChristmas : public CanvasElementAbstract {
public:
    ButtonChristmas() = default;
    explicit ButtonChristmas(engine::Animator* animator) : _animator(animator) {}
    ButtonChristmas(const ButtonChristmas&) = default;

    // The base, then the button hides.
    void Initialize() override;
    void SubscribeToEvents() override;

    void Click();
    void SetPulseTrue();
    void SetPulseFalse();

private:
    engine::Ref<engine::Animator> _animator;
};

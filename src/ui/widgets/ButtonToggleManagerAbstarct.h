#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/InstanceEvent.h"

// What an on/off button reports its value to. The manager may refuse a value and force its toggles on or off
// through its two events.
class ButtonToggleManagerAbstarct : public engine::Component {
public:
    // Toggles listen here while they are enabled.
    InstanceEvent<> OnActivateIcludedState;
    InstanceEvent<> OnDeactivateIcludedState;

    // Called by each toggle when it is enabled.
    virtual void Initialize() = 0;
    // The toggle's new value after a release.
    virtual void UpdateState(bool includeState) = 0;

protected:
    ButtonToggleManagerAbstarct() = default;
    ButtonToggleManagerAbstarct(const ButtonToggleManagerAbstarct&) = default;

    // For subclasses to raise.
    InstanceEvent<>& GetEventActivateIncludedState() { return OnActivateIcludedState; }
    InstanceEvent<>& GetEventDeactivateIncludedState() { return OnDeactivateIcludedState; }
};

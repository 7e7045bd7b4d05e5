#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"

// A settings switch of the main menu: shows the stored state each time the main view opens, and stores the
// switch's state when it is changed (SaveState, bound to the switch).
class ToggleSettingsManagerAbstract : public engine::Component {
public:
    // SubscribeToEvents, for the whole life of the object.
    void Awake() override;
    void OnDestroy() override;

    // DefineState on the main view's initialisation.
    virtual void SubscribeToEvents();
    // The switch shows the stored state.
    virtual void DefineState();
    // Raises the stored state's change with the switch's state.
    void SaveState();
    void SetToggleState(bool state);

    engine::Toggle* GetToggle() const { return _toggle.Get(); }

protected:
    ToggleSettingsManagerAbstract() = default;
    explicit ToggleSettingsManagerAbstract(engine::Toggle* toggle) : _toggle(toggle) {}
    ToggleSettingsManagerAbstract(const ToggleSettingsManagerAbstract&) = default;

    virtual bool StoredState() const = 0;
    virtual void RaiseChange(bool state) const = 0;

private:
    engine::Ref<engine::Toggle> _toggle;
    bool _subscribed = false;
};

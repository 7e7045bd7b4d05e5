#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/elements/CanvasElementAbstract.h"

// A screen element around a toggle control: while enabled it hears the toggle's value changes in
// UpdateButtonState.
class ToggleAbstract : public CanvasElementAbstract {
public:
    // The base's, then creates the value-changed listener.
    void Initialize() override;
    // The base handlers, then adding (removing) the listener; throw when the toggle is missing.
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateButtonState(bool state) = 0;

    void SetToggle(engine::Toggle* toggle) { _toggle = toggle; }

protected:
    ToggleAbstract() = default;
    // A copy takes the toggle; its listener is made when it is initialised.
    ToggleAbstract(const ToggleAbstract& other) : CanvasElementAbstract(other), _toggle(other._toggle) {}

    engine::Ref<engine::Toggle> _toggle;

private:
    std::function<void(bool)> _listenerAction;
    int _listenerId = 0;
};

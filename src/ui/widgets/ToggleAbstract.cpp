/*
 * Leads a toggle's value changes to UpdateButtonState through a listener built in Initialize,
 * added on enable and removed by its id on disable.
 */
#include "ui/widgets/ToggleAbstract.h"

#include "ui/widgets/Required.h"

void ToggleAbstract::Initialize() {
    CanvasElementAbstract::Initialize();
    _listenerAction = [this](bool isOn) { UpdateButtonState(isOn); };
}

void ToggleAbstract::OnEnable() {
    CanvasElementAbstract::OnEnable();
    if (!_listenerAction) return;  // not initialised by its canvas (yet)
    _listenerId = Required(_toggle, *this, "toggle").OnValueChanged().AddListener(_listenerAction);
}

void ToggleAbstract::OnDisable() {
    CanvasElementAbstract::OnDisable();
    // An id of 0 stands for no listener added, so there is nothing to remove.
    if (_listenerId == 0) return;
    if (engine::Toggle* toggle = _toggle.Get()) toggle->OnValueChanged().RemoveListener(_listenerId);
    _listenerId = 0;
}

/*
 * Keeps a toggle, its look and the saved value in step. Enabling attaches one change listener and
 * shows the present value; each change then updates the look, calls the derived SaveData and plays
 * the button sound. Derived switches load their saved value before calling this OnEnable.
 */
#include "ui/hud/PanelGameSceneMenuButtonToggleAbstract.h"

#include <stdexcept>

#include "core/events/EventsHolderAudio.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/StatesToggleManager.h"

void PanelGameSceneMenuButtonToggleAbstract::OnEnable() {
    CanvasElementAbstract::OnEnable();
    engine::Toggle& toggle = RequireToggle();
    // The flag stops a repeated enable from adding a second listener, which would save and sound
    // twice for each change.
    if (!_listening) {
        _actionListener =
            toggle.OnValueChanged().AddListener(*this, &PanelGameSceneMenuButtonToggleAbstract::ValueChanged);
        _listening = true;
    }
    // A value set before the listener was attached did not reach ValueChanged, so the look is
    // brought up to date here.
    UpdateState(toggle.IsOn());
}

void PanelGameSceneMenuButtonToggleAbstract::OnDisable() {
    CanvasElementAbstract::OnDisable();
    if (!_listening) return;
    _listening = false;
    // The toggle may already be gone, for instance during teardown, so a missing one is passed
    // over rather than thrown on.
    if (engine::Toggle* toggle = _toggle.Get()) toggle->OnValueChanged().RemoveListener(_actionListener);
}

void PanelGameSceneMenuButtonToggleAbstract::ValueChanged(bool value) {
    UpdateState(value);
    SaveData();
    EventsHolderAudio::Button();
}

void PanelGameSceneMenuButtonToggleAbstract::UpdateState(bool value) {
    StatesToggleManager* manager = _statesToggleManager.Get();
    if (manager == nullptr)
        throw std::logic_error("The switch \"" + GetGameObject().Name() + "\" has no looks");
    manager->UpdateState(value);
}

void PanelGameSceneMenuButtonToggleAbstract::SetStateForToggle(bool value) {
    engine::Toggle& toggle = RequireToggle();
    if (toggle.IsOn() != value) toggle.SetIsOn(value);
}

engine::Toggle& PanelGameSceneMenuButtonToggleAbstract::RequireToggle() const {
    engine::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr)
        throw std::logic_error("The switch \"" + GetGameObject().Name() + "\" has no toggle");
    return *toggle;
}

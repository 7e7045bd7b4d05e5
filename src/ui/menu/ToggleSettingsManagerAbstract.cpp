/*
 * Ties a switch to a stored setting through two hooks of the derived class. StoredState feeds
 * DefineState, and RaiseChange carries the switch's value out of SaveState; the setting itself is
 * not cached here.
 */
#include "ui/menu/ToggleSettingsManagerAbstract.h"

#include "core/events/SceneSwitcherEventHolder.h"

void ToggleSettingsManagerAbstract::Awake() {
    SubscribeToEvents();
}

void ToggleSettingsManagerAbstract::OnDestroy() {
    if (_subscribed)
        SceneSwitcherEventHolder::OnInitializedSceneMain.Unsubscribe(
            this, &ToggleSettingsManagerAbstract::DefineState);
}

void ToggleSettingsManagerAbstract::SubscribeToEvents() {
    // A repeated call adds no second subscription, which would run DefineState twice for one
    // event.
    if (_subscribed) return;
    _subscribed = true;
    // The member is virtual, so an override of DefineState in a derived class is the one called.
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this,
                                                               &ToggleSettingsManagerAbstract::DefineState);
}

void ToggleSettingsManagerAbstract::DefineState() {
    SetToggleState(StoredState());
}

void ToggleSettingsManagerAbstract::SaveState() {
    if (const engine::Toggle* toggle = _toggle.Get()) RaiseChange(toggle->IsOn());
}

void ToggleSettingsManagerAbstract::SetToggleState(bool state) {
    if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(state);
}

/*
 * Holds an on/off value and fades a graphic to match it. Clicks and setters meet in Set, which
 * stores the value, lets an active group correct it or turn the others off, then plays the fade
 * and notifies.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
constexpr float FadeSeconds = 0.1f;
}  // namespace

Graphic* Toggle::GetGraphic() const {
    return _graphic.Get();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = graphic;
    PlayEffect(true);
}

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get(); old != nullptr && IsActiveAndEnabled()) old->UnregisterToggle(*this);
    _group = group;
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    // Stored before the group is asked: when the group turns the others off, they find this one on
    // through AnyTogglesOn and may go off.
    _isOn = on;
    ToggleGroup* group = _group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle on in a group that does not allow switching off stays on.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // Reached also when the last toggle on was switched off: with no other on and
            // switching off forbidden, it goes back on.
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    PlayEffect(_toggleTransition == ToggleTransition::None);
    if (notify) _onValueChanged.Invoke(_isOn);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* graphic = _graphic.Get())
        graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : FadeSeconds);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button() != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        group->RegisterToggle(*this);
        if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

}  // namespace engine

/*
 * Keeps a list of toggles and works to have at most one on, and at least one unless switching off
 * is allowed. Toggles register while enabled and report through NotifyToggleOn, which switches the
 * others off through their own setters.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Returns a copy, so callers can loop over it while listeners of a toggle add or remove toggles in
// the group.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const Ref<Toggle>& ref : _toggles)
        if (Toggle* toggle = ref.Get()) toggles.push_back(toggle);
    return toggles;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        _toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

// The given toggle must already be on; otherwise, in a group that forbids switching off, the last
// of the others would refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other == &toggle) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : Toggles())
        if (toggle->IsOn()) on.push_back(toggle);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : Toggles())
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = _allowSwitchOff;
    // Turning them off one by one would otherwise be refused for the last one.
    _allowSwitchOff = true;
    for (Toggle* toggle : Toggles()) {
        if (notify)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = allowed;
}

// Registration order decides: the first toggle is turned on when none is and one is required, and
// the first one on wins when several are.
void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> toggles = Toggles();
    if (toggles.empty()) return;
    if (!_allowSwitchOff && !AnyTogglesOn()) {
        toggles.front()->SetIsOn(true);
        return;
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front(), true);
}

}  // namespace engine

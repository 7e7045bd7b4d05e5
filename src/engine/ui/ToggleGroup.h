#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Unless switching off is allowed, one stays on: a click on the one
// that is on leaves it on, and at start the first toggle is turned on when none is. Toggles join the group
// while they are enabled.
class ToggleGroup final : public Component {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off (telling their listeners when `notify`).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Only when switching off is allowed.
    void SetAllTogglesOff(bool notify = true);
    // One on at most, and one at least unless switching off is allowed.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

    ToggleGroup() = default;
    // Members join a copy as they are enabled.
    ToggleGroup(const ToggleGroup& other) : Component(other), _allowSwitchOff(other._allowSwitchOff) {}

private:
    std::vector<Toggle*> Toggles() const;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine

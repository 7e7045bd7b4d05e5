/*
 * Fills the two hooks of the settings switch for sounds, leaving the subscription, the display and
 * the saving to the base class.
 */
#pragma once

#include "ui/menu/ToggleSettingsManagerAbstract.h"

// The sound effects switch.
class ToggleSettingsSoundManager final : public ToggleSettingsManagerAbstract {
public:
    ToggleSettingsSoundManager() = default;
    explicit ToggleSettingsSoundManager(engine::Toggle* toggle) : ToggleSettingsManagerAbstract(toggle) {}
    ToggleSettingsSoundManager(const ToggleSettingsSoundManager&) = default;

protected:
    bool StoredState() const override;
    void RaiseChange(bool state) const override;
};

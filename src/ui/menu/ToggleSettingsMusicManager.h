/*
 * Fills the two hooks of the settings switch for music, leaving the subscription, the display and
 * the saving to the base class.
 */
#pragma once

#include "ui/menu/ToggleSettingsManagerAbstract.h"

// The music switch.
class ToggleSettingsMusicManager final : public ToggleSettingsManagerAbstract {
public:
    ToggleSettingsMusicManager() = default;
    explicit ToggleSettingsMusicManager(engine::Toggle* toggle) : ToggleSettingsManagerAbstract(toggle) {}
    ToggleSettingsMusicManager(const ToggleSettingsMusicManager&) = default;

protected:
    bool StoredState() const override;
    void RaiseChange(bool state) const override;
};

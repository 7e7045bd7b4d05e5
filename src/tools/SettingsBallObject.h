#pragma once

#include <string>
#include <string_view>

#include "tools/SettingsRowAbstract.h"

// A row of the level settings editor: the drop chance of one ball colour.
class SettingsBallObject : public SettingsRowAbstract {
public:
    SettingsBallObject() = default;
    explicit SettingsBallObject(std::string id) { _id = std::move(id); }

    int percentage() const { return _value; }
    const std::string& ballId() const { return _id; }

    // Bound to the field's end of edit.
    bool SetBallPercentage(std::string_view text) { return Edit(text); }
    bool SetBallPercentageData(std::string_view text) { return Show(text); }

protected:
    std::string PlaceholderSuffix() const override { return " %"; }
    bool ResizesMark() const override { return true; }
    void Apply(SettingsEditor& editor) const override;
};

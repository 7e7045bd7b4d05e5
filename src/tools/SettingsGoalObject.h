#pragma once

#include <string>
#include <string_view>

#include "tools/SettingsRowAbstract.h"

// A row of the level settings editor: the amount to collect of one goal.
class SettingsGoalObject : public SettingsRowAbstract {
public:
    SettingsGoalObject() = default;
    explicit SettingsGoalObject(std::string id) { _id = std::move(id); }

    int amount() const { return _value; }
    const std::string& goalId() const { return _id; }

    // Bound to the field's end of edit.
    bool SetGoalAmount(std::string_view text) { return Edit(text); }
    bool SetGoalAmountData(std::string_view text) { return Show(text); }

protected:
    void Apply(SettingsEditor& editor) const override;
};

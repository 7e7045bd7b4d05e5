#pragma once

#include <string>
#include <string_view>

#include "tools/SettingsRowAbstract.h"

// A row of the level settings editor: the amount of one extra-object kind.
class SettingsExtraObject : public SettingsRowAbstract {
public:
    SettingsExtraObject() = default;
    explicit SettingsExtraObject(std::string id) { _id = std::move(id); }

    int amount() const { return _value; }
    const std::string& objectId() const { return _id; }

    // Bound to the field's end of edit.
    bool SetObjectAmount(std::string_view text) { return Edit(text); }
    bool SetObjectAmountData(std::string_view text) { return Show(text); }

protected:
    void Apply(SettingsEditor& editor) const override;
};

#pragma once

#include <tuple>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AUserData.h"

namespace OrvModules::Analytics {

// A record with nothing in it: always valid, adds no user properties.
class EmptyUserData : public AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    void Populate(AnalyticsDictionary& /*userProperties*/) const override {}
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("playerPrefsKey", &EmptyUserData::playerPrefsKey));
    }
};

}  // namespace OrvModules::Analytics

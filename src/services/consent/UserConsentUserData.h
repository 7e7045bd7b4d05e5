#pragma once

#include <tuple>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AModuleAnalyticsTracker.h"

namespace OrvModules::UserConsent {

// The consent tracker's record: the personalised-ads answer and the module's version as user properties.
class UserConsentUserData : public Analytics::AModuleAnalyticsUserData {
public:
    void Populate(Analytics::AnalyticsDictionary& userProperties) const override;
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("playerPrefsKey", &UserConsentUserData::playerPrefsKey));
    }
};

}  // namespace OrvModules::UserConsent

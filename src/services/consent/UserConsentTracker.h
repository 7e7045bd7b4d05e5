#pragma once

#include <string>

#include "services/analytics/AModuleAnalyticsTracker.h"
#include "services/consent/EConsent.h"
#include "services/consent/UserConsentUserData.h"

namespace OrvModules::UserConsent {

// The consent module's tracker: the pop-up events, and the personalised-ads answer as a user property.
class UserConsentTracker : public Analytics::AModuleAnalyticsTracker<UserConsentUserData> {
public:
    std::string moduleName() const override { return "UserConsent_Analytics_UserData"; }

    void TrackPopupShown(const std::string& areaName);
    void TrackPopupClicked(const std::string& areaName, EConsent answer);

private:
    void Report(const char* eventName);
};

}  // namespace OrvModules::UserConsent

/*
 * Adds the personalised-ads answer and module version to the user properties.
 */
#include "services/consent/UserConsentUserData.h"

#include "services/consent/UserConsentModule.h"

namespace OrvModules::UserConsent {

void UserConsentUserData::Populate(Analytics::AnalyticsDictionary& userProperties) const {
    // Sets up the consent module if needed; with no stored answer this reports true.
    userProperties.Add("ads_personalized", UserConsentModule::personalizedAds().consent());
    userProperties.Add("user_consent_module_version", std::string(UserConsentModule::VERSION));
}

}  // namespace OrvModules::UserConsent

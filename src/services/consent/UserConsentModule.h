#pragma once

#include <memory>

#include "services/consent/AAdvertisingIdentifier.h"
#include "services/consent/LegalTerms.h"
#include "services/consent/PersonalizedAds.h"
#include "services/consent/UserConsentSettings.h"

namespace OrvModules::UserConsent {

// The user-consent module: the two consent areas and the device's advertising identifier, set up on first
// use for the running runtime (settings from "User Consent/Settings"). Main thread only.
class UserConsentModule {
public:
    static constexpr const char* VERSION = "1.3.0";

    // Only causes the set-up.
    static void Initialize();

    static std::shared_ptr<UserConsentSettings> settings();
    static LegalTerms& legalTerms();
    static PersonalizedAds& personalizedAds();
    static AAdvertisingIdentifier& advertisingIdentifier();
};

}  // namespace OrvModules::UserConsent

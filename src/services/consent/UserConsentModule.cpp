/*
 * Creates the consent module's objects once per run and gives access to them. Every accessor goes
 * through SetUp, so no call order is needed and Initialize merely does the work early. The
 * returned references point into the per-run state and must not be kept beyond it.
 */
#include "services/consent/UserConsentModule.h"

#include "services/common/RunState.h"
#include "services/consent/GAID.h"

namespace OrvModules::UserConsent {

namespace {

struct Module {
    std::shared_ptr<UserConsentSettings> settings;
    std::unique_ptr<LegalTerms> legalTerms;
    std::unique_ptr<PersonalizedAds> personalizedAds;
    std::unique_ptr<AAdvertisingIdentifier> advertisingIdentifier;
};

Module& SetUp() {
    Module& module = services::PerRun<Module>();
    // The settings pointer doubles as the set-up mark. It is loaded first because both areas take
    // their template and tracker from it when constructed.
    if (module.settings == nullptr) {
        module.settings = UserConsentSettings::Load();
        module.legalTerms = std::make_unique<LegalTerms>(module.settings);
        module.personalizedAds = std::make_unique<PersonalizedAds>(module.settings);
        module.advertisingIdentifier = std::make_unique<GAID>();
    }
    return module;
}

}  // namespace

void UserConsentModule::Initialize() {
    SetUp();
}
std::shared_ptr<UserConsentSettings> UserConsentModule::settings() {
    return SetUp().settings;
}
LegalTerms& UserConsentModule::legalTerms() {
    return *SetUp().legalTerms;
}
PersonalizedAds& UserConsentModule::personalizedAds() {
    return *SetUp().personalizedAds;
}
AAdvertisingIdentifier& UserConsentModule::advertisingIdentifier() {
    return *SetUp().advertisingIdentifier;
}

}  // namespace OrvModules::UserConsent

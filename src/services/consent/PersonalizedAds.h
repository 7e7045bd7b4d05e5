/*
 * Configures a consent area for personalised ads, with its own template, store key and names.
 * Showing is inherited unchanged, so the pop-up appears on every call, whatever was answered
 * before.
 */
#pragma once

#include "services/consent/AConsentArea.h"

namespace OrvModules::UserConsent {

// The permission for personalised ads.
class PersonalizedAds final : public AConsentArea {
public:
    explicit PersonalizedAds(std::shared_ptr<UserConsentSettings> adsSettings)
        : AConsentArea(adsSettings, adsSettings ? adsSettings->m_personalizedAdsPopup
                                                : engine::Ref<engine::GameObject>()) {}

    std::string analyticsName() const override { return "personalized_ads"; }
    std::string logName() const override { return "Personalized Ads"; }
    std::string playerPrefsKey() const override { return "ALLOW_PERSONALIZED_ADS_1"; }
    // Until an answer is stored consent() is true, and cancelling the first pop-up leaves it so.
    bool defaultConsent() const override { return true; }
};

}  // namespace OrvModules::UserConsent

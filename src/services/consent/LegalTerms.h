#pragma once

#include "services/consent/AConsentArea.h"

namespace OrvModules::UserConsent {

// The legal terms; LEGAL_TEXT_VERSION is part of the key, so a new text asks again.
class LegalTerms final : public AConsentArea {
public:
    static constexpr const char* LEGAL_TEXT_VERSION = "1";

    explicit LegalTerms(std::shared_ptr<UserConsentSettings> legalSettings);

    std::string analyticsName() const override { return "consent"; }
    std::string logName() const override { return "Legal Terms"; }
    std::string playerPrefsKey() const override { return "TOS_AND_PP_1_ACCEPTED"; }
    bool defaultConsent() const override { return false; }
    // Shows nothing once the terms are accepted.
    engine::Task<> ShowPopupAsync() override;
};

}  // namespace OrvModules::UserConsent

/*
 * Binds the consent area to the legal terms template and skips the pop-up after acceptance.
 */
#include "services/consent/LegalTerms.h"

namespace OrvModules::UserConsent {

LegalTerms::LegalTerms(std::shared_ptr<UserConsentSettings> legalSettings)
    : AConsentArea(legalSettings,
                   legalSettings ? legalSettings->m_legalTermsPopup : engine::Ref<engine::GameObject>()) {}

engine::Task<> LegalTerms::ShowPopupAsync() {
    // A denied or cancelled pop-up is shown again on the next call.
    if (consent()) return engine::Task<>::Completed();
    return AConsentArea::ShowPopupAsync();
}

}  // namespace OrvModules::UserConsent

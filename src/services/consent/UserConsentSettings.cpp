/*
 * Finds the registered consent settings, or makes and registers a fallback.
 */
#include "services/consent/UserConsentSettings.h"

#include "services/common/ServiceAssets.h"

namespace OrvModules::UserConsent {

std::shared_ptr<UserConsentSettings> UserConsentSettings::Load() {
    services::ServiceAssets& assets = services::ServiceAssets::Current();
    // The cast gives null for an absent asset and for one of another type; both lead to the
    // fallback.
    if (auto registered = std::dynamic_pointer_cast<UserConsentSettings>(assets.Find(ResourcePath)))
        return registered;
    auto settings = std::make_shared<UserConsentSettings>();
    settings->m_tracker = assets.Get<UserConsentTracker>("UserConsentTracker");
    // Registered so that later loads return this same instance.
    assets.Set(ResourcePath, settings);
    return settings;
}

}  // namespace OrvModules::UserConsent

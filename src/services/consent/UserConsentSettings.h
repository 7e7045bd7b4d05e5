#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "services/common/ScriptableAsset.h"
#include "services/consent/UserConsentTracker.h"

namespace OrvModules::UserConsent {

// The consent module's settings asset, "User Consent/Settings": the pop-up templates (objects of the
// template store) and the tracker. Content registers it (services::ServiceAssets) with its templates;
// without that, one with no templates and the "UserConsentTracker" asset is made.
class UserConsentSettings : public services::ScriptableAsset {
public:
    static constexpr const char* ResourcePath = "User Consent/Settings";

    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::GameObject> m_legalTermsPopup;
    engine::Ref<engine::GameObject> m_personalizedAdsPopup;
    std::shared_ptr<UserConsentTracker> m_tracker;
    bool forceLegalTermsPopup = false;

    static std::shared_ptr<UserConsentSettings> Load();
};

}  // namespace OrvModules::UserConsent

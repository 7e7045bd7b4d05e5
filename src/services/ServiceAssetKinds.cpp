// The asset kinds that can be named in the service modules' settings, each made with its defaults.
#include "services/analytics/AnalyticsModuleTracker.h"
#include "services/analytics/NoUserDataScriptableTracker.h"
#include "services/common/ServiceAssets.h"
#include "services/config/GameConfigurationTracker.h"
#include "services/consent/UserConsentTracker.h"
#include "services/game/AdjustTracker.h"

namespace services {

namespace {

template <class T>
void AddKind(ServiceAssets& assets, const std::string& name) {
    assets.AddKind(name, [] { return std::make_shared<T>(); });
}

}  // namespace

void RegisterServiceAssetKinds(ServiceAssets& assets) {
    AddKind<OrvModules::Analytics::AnalyticsModuleTracker>(assets, "AnalyticsModuleTracker");
    AddKind<OrvModules::Analytics::NoUserDataScriptableTracker>(assets, "NoUserDataScriptableTracker");
    AddKind<OrvModules::UserConsent::UserConsentTracker>(assets, "UserConsentTracker");
    AddKind<OrvModules::GameConfiguration::GameConfigurationTracker>(assets, "GameConfigurationTracker");
    AddKind<AdjustTracker>(assets, "AdjustTracker");
}

}  // namespace services

/*
 * Passes the module's settings on to the social client: a switch for advertiser ID collection, and
 * a start-up that does nothing but log when the settings leave the client disabled.
 */
#include "services/analytics/adapters/FacebookAdapter.h"

#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/clients/FB.h"

namespace OrvModules::Analytics {

using ServiceClients::FB;

// Doesn't look at enableFacebook, so the switch reaches the client even when Initialize skips.
void FacebookAdapter::SetCollectAdvertiserID(bool collect) {
    FB::Mobile::SetAdvertiserIDCollectionEnabled(collect);
}

void FacebookAdapter::Initialize(const AnalyticsModuleSettings& settings) {
    if (!settings.enableFacebook) {
        AnalyticsDebug::Log("Skipping Facebook Initialization");
        return;
    }
    AnalyticsDebug::Log("Initialize Facebook");
    FB::Mobile::SetAutoLogAppEventsEnabled(true);
    FB::InitParameters parameters;
    parameters.appId = settings.facebookAppId;
    // The completion callback in parameters stays unset, so FB::Init returns without calling back.
    parameters.clientToken.clear();
    parameters.cookie = true;
    parameters.logging = true;
    parameters.status = true;
    parameters.xfbml = false;
    parameters.frictionlessRequests = true;
    parameters.authResponse.clear();
    parameters.javascriptSDKLocale = "en_US";
    FB::Init(parameters);
}

}  // namespace OrvModules::Analytics

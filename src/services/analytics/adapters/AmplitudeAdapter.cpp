/*
 * Passes the module's settings, events and revenue to the one shared Amplitude client and keeps no
 * state of its own. Initialize gives the client its key and options, so it belongs before the
 * other calls. Each event replaces the client's user properties, which makes the dictionaries
 * passed in decide what it carries.
 */
#include "services/analytics/adapters/AmplitudeAdapter.h"

#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/clients/Amplitude.h"
#include "services/common/TextForm.h"

namespace OrvModules::Analytics {

using ServiceClients::Amplitude;

std::string RevenueLine(const std::string& itemId, int quantity, double priceUsd) {
    return "TrackRevenue [" + itemId + "]:\nQuantity: " + std::to_string(quantity) +
           "\nPrice in USD: " + services::NumberText(priceUsd);
}

void AmplitudeAdapter::Initialize(const AnalyticsModuleSettings& settings, const std::string& customUserId) {
    AnalyticsDebug::Log("Initialize Amplitude");
    Amplitude& amplitude = Amplitude::Instance();
    amplitude.setLogging(settings.enableAmplitudeLogs);
    amplitude.init(settings.amplitudeApiKey);
    // An empty id means that none was chosen, so setUserId is not called at all.
    if (!customUserId.empty()) amplitude.setUserId(customUserId);
    AnalyticsDictionary options;
    // The client's options switch things off while the settings switch them on, so each is
    // negated: trackCity = true gives disableCity = false.
    options.Add("disableCity", !settings.trackCity);
    options.Add("disableIPAddress", !settings.trackIPAddress);
    options.Add("disableIDFV", !settings.trackIDFV);
    options.Add("disableIDFA", !settings.trackIDFA);
    options.Add("disableCountry", !settings.trackCountry);
    options.Add("disableCarrier", !settings.trackCarrier);
    options.Add("disableADID", !settings.trackAdvertisingId);
    amplitude.setTrackingOptions(options);
}

void AmplitudeAdapter::TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                                  const AnalyticsDictionary& userData) {
    Amplitude& amplitude = Amplitude::Instance();
    // Without the clear, a property set for an earlier event but absent from userData could stay
    // on the client and go out with this one.
    amplitude.clearUserProperties();
    amplitude.setUserProperties(userData);
    amplitude.logEvent(eventName, eventData);
}

void AmplitudeAdapter::TrackRevenue(const std::string& itemId, int quantity, double priceUsd) {
    Amplitude::Instance().logRevenue(itemId, quantity, priceUsd);
    AnalyticsDebug::Log(RevenueLine(itemId, quantity, priceUsd));
}

void AmplitudeAdapter::UploadEvents() {
    Amplitude::Instance().uploadEvents();
}

}  // namespace OrvModules::Analytics

#pragma once

#include <string>

#include "services/analytics/AnalyticsDictionary.h"

namespace OrvModules::Analytics {

class AnalyticsModuleSettings;

// The module's way to the product-analytics service's client.
class AmplitudeAdapter {
public:
    void Initialize(const AnalyticsModuleSettings& settings, const std::string& customUserId);
    // Replaces the client's user properties as a whole, then logs the event.
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary& eventData,
                    const AnalyticsDictionary& userData);
    void TrackRevenue(const std::string& itemId, int quantity, double priceUsd);
    void UploadEvents();
};

// "TrackRevenue [id]:\nQuantity: n\nPrice in USD: p", which the module and the adapter both log.
std::string RevenueLine(const std::string& itemId, int quantity, double priceUsd);

}  // namespace OrvModules::Analytics

#pragma once

#include <string>
#include <vector>

#include "services/analytics/AnalyticsDictionary.h"

namespace ServiceClients {

using OrvModules::Analytics::AnalyticsDictionary;

// Our stand-in for the product-analytics service's client library: it takes the calls the analytics
// module makes, keeps the newest of what it was sent (for tests and diagnostics) and logs each call, sending
// nothing anywhere. Names follow the library's own. Main thread only.
class Amplitude {
public:
    struct LoggedEvent {
        std::string name;
        AnalyticsDictionary eventProperties;
        // The user properties the client held when the event was logged.
        AnalyticsDictionary userProperties;
    };
    struct LoggedRevenue {
        std::string productId;
        int quantity = 0;
        double price = 0.0;
    };

    // The running runtime's shared instance.
    static Amplitude& Instance();

    void setLogging(bool enabled);
    void init(const std::string& apiKey);
    void setUserId(const std::string& userId);
    void setTrackingOptions(const AnalyticsDictionary& options);
    void clearUserProperties();
    void setUserProperties(const AnalyticsDictionary& properties);
    void logEvent(const std::string& name, const AnalyticsDictionary& eventProperties);
    void logRevenue(const std::string& productId, int quantity, double price);
    void uploadEvents();

    bool LoggingEnabled() const { return _logging; }
    bool Initialized() const { return _initialized; }
    const std::string& ApiKey() const { return _apiKey; }
    const std::string& UserId() const { return _userId; }
    const AnalyticsDictionary& TrackingOptions() const { return _trackingOptions; }
    const AnalyticsDictionary& UserProperties() const { return _userProperties; }
    const std::vector<LoggedEvent>& Events() const { return _events; }
    const std::vector<LoggedRevenue>& Revenues() const { return _revenues; }
    // Events logged since the last upload.
    std::size_t PendingCount() const { return _pending; }
    int UploadCount() const { return _uploads; }
    // Every call's name, in order.
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    void Record(std::string call, const std::string& detail = {});

    bool _logging = false;
    bool _initialized = false;
    std::string _apiKey;
    std::string _userId;
    AnalyticsDictionary _trackingOptions;
    AnalyticsDictionary _userProperties;
    std::vector<LoggedEvent> _events;
    std::vector<LoggedRevenue> _revenues;
    std::size_t _pending = 0;
    int _uploads = 0;
    std::vector<std::string> _calls;
};

}  // namespace ServiceClients

/*
 * Defines the plain data exchanged with the attribution client: the config it is started with, the
 * events it is given, and the attribution it reports through the config's delegate. The setters
 * only store what they get, without checking it. Config and event take their token at
 * construction, and the other event fields and most config options keep their defaults until set.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ServiceClients {

// The attribution service's client types, as our stand-in of its library offers them (the names are the
// library's own).
enum class AdjustEnvironment { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

// How the application was installed, as the service reports it.
struct AdjustAttribution {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    // Empty means no cost is present, which differs from a cost of 0.
    std::optional<double> costAmount;
    std::string costCurrency;
};

class AdjustConfig {
public:
    using AttributionChanged = std::function<void(const AdjustAttribution&)>;

    AdjustConfig(std::string token, AdjustEnvironment environmentValue, bool allowSuppress)
        : appToken(std::move(token)), environment(environmentValue), allowSuppressLogLevel(allowSuppress) {}

    void setLogLevel(AdjustLogLevel level) { logLevel = level; }
    void setSendInBackground(bool enabled) { sendInBackground = enabled; }
    void setEventBufferingEnabled(bool enabled) { eventBufferingEnabled = enabled; }
    void setUrlStrategy(std::string strategy) { urlStrategy = std::move(strategy); }
    void setNeedsCost(bool needed) { needsCost = needed; }
    // The delegate may be called on any thread; sceneObjectName names the object carrying the client.
    void setAttributionChangedDelegate(AttributionChanged callback, std::string sceneObjectName = "Adjust") {
        // Each call replaces both the delegate and the name. Leaving the name out stores "Adjust",
        // even over another name set earlier.
        attributionChanged = std::move(callback);
        attributionSceneObjectName = std::move(sceneObjectName);
    }

    std::string appToken;
    AdjustEnvironment environment;
    bool allowSuppressLogLevel;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    std::string urlStrategy;
    bool needsCost = false;
    // Empty until set. Test it before calling, as calling an empty std::function throws.
    AttributionChanged attributionChanged;
    // Empty until a delegate is set: the "Adjust" default belongs to the setter's argument, not to
    // this field.
    std::string attributionSceneObjectName;
};

class AdjustEvent {
public:
    explicit AdjustEvent(std::string token) : eventToken(std::move(token)) {}

    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void setTransactionId(std::string id) { transactionId = std::move(id); }
    void addCallbackParameter(std::string key, std::string value) {
        callbackParameters.emplace_back(std::move(key), std::move(value));
    }

    std::string eventToken;
    // Empty means the event carries no revenue, as opposed to a revenue of 0. setRevenue fills it
    // together with the currency.
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
    // A list of pairs, not a map: adding the same key twice keeps both entries, in the order they
    // were added.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

}  // namespace ServiceClients

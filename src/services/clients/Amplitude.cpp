/*
 * Records the calls made to the product-analytics client, in one instance per run. Each call
 * updates its own part of the state and then goes through Record, which logs it and adds its name
 * to the call history. User properties build up across calls and are copied into each logged
 * event. Events and revenues both raise the pending count, which uploadEvents sets back to zero.
 */
#include "services/clients/Amplitude.h"

#include "engine/runtime/Debug.h"
#include "services/common/RecentHistory.h"
#include "services/common/Redaction.h"
#include "services/common/RunState.h"
#include "services/common/TextForm.h"

namespace ServiceClients {

Amplitude& Amplitude::Instance() {
    return services::PerRun<Amplitude>();
}

void Amplitude::Record(std::string call, const std::string& detail) {
    // Logged first, because the next line moves call away.
    engine::Debug::Log("[Amplitude] " + call + (detail.empty() ? "" : " " + detail));
    services::AppendRecent(_calls, std::move(call));
}

void Amplitude::setLogging(bool enabled) {
    _logging = enabled;
    Record("setLogging", services::BoolText(enabled));
}

void Amplitude::init(const std::string& apiKey) {
    _apiKey = apiKey;
    _initialized = true;
    // The key itself is never written to the log.
    Record("init", apiKey.empty() ? "without an api key" : "with an api key");
}

void Amplitude::setUserId(const std::string& userId) {
    _userId = userId;
    Record("setUserId", services::Redact(userId));
}

void Amplitude::setTrackingOptions(const AnalyticsDictionary& options) {
    // Replaces the earlier options as a whole, unlike setUserProperties, which adds to what is
    // held.
    _trackingOptions = options;
    Record("setTrackingOptions", std::to_string(options.Count()) + " options");
}

void Amplitude::clearUserProperties() {
    _userProperties.Clear();
    Record("clearUserProperties");
}

void Amplitude::setUserProperties(const AnalyticsDictionary& properties) {
    // Nothing is cleared first, so keys set earlier and absent from properties stay until
    // clearUserProperties.
    for (const auto& [key, value] : properties) _userProperties.Set(key, value);
    Record("setUserProperties", std::to_string(properties.Count()) + " properties");
}

void Amplitude::logEvent(const std::string& name, const AnalyticsDictionary& eventProperties) {
    services::AppendRecent(_events, LoggedEvent{name, eventProperties, _userProperties});
    ++_pending;
    Record("logEvent", name);
}

void Amplitude::logRevenue(const std::string& productId, int quantity, double price) {
    services::AppendRecent(_revenues, LoggedRevenue{productId, quantity, price});
    ++_pending;
    Record("logRevenue", productId);
}

void Amplitude::uploadEvents() {
    ++_uploads;
    // Must come before the reset, or the log would report 0 pending.
    Record("uploadEvents", std::to_string(_pending) + " pending");
    _pending = 0;
}

}  // namespace ServiceClients

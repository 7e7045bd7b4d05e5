/*
 * Passes the events and revenue that trackers report on to the subscribers. Both reports live in
 * one per-run record, so trackers of different types raise the same pair. Nothing is queued: what
 * is raised before anyone subscribes leaves a warning in the log and is not delivered later.
 */
#include "services/analytics/AScriptableTracker.h"

#include "services/analytics/AnalyticsDebug.h"
#include "services/common/RunState.h"

namespace OrvModules::Analytics {

namespace {

// One struct for both, so the two accessors reach the same PerRun<Reports> object.
struct Reports {
    AScriptableTracker<>::EventReport events;
    AScriptableTracker<>::RevenueReport revenues;
};

}  // namespace

AScriptableTracker<>::EventReport& AScriptableTracker<>::onEventTracked() {
    return services::PerRun<Reports>().events;
}

AScriptableTracker<>::RevenueReport& AScriptableTracker<>::onRevenueTracked() {
    return services::PerRun<Reports>().revenues;
}

void AScriptableTracker<>::TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData,
                                      ETrackingEndpoint endPoint) {
    EventReport& report = onEventTracked();
    // Nothing listens before the module's start-up subscribes; say so rather than lose the event quietly.
    if (!report.HasSubscribers()) AnalyticsDebug::LogWarning("No one receives the event yet: " + eventName);
    report.Raise(eventName, eventData, endPoint);
}

void AScriptableTracker<>::TrackRevenue(const std::string& itemId, int quantity, double priceUsd) {
    RevenueReport& report = onRevenueTracked();
    if (!report.HasSubscribers()) AnalyticsDebug::LogWarning("No one receives the revenue yet: " + itemId);
    report.Raise(itemId, quantity, priceUsd);
}

// Goes through TrackEvent, so the warning about missing subscribers covers progression events too;
// only the name and the endpoint are settled here.
void AScriptableTracker<>::TrackProgressionEvent(EProgressionEvent progressionEvent,
                                                 const AnalyticsDictionary* callbackParameters) {
    TrackEvent(NameOf(progressionEvent), callbackParameters, ETrackingEndpoint::ADJUST);
}

}  // namespace OrvModules::Analytics

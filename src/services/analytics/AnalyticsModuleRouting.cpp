// How one event travels through the analytics module: held for a session, routed through the trackers,
// queued or sent, and drained from the pending queue.
#include <exception>

#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/AnalyticsModule.h"
#include "services/common/TextForm.h"

namespace OrvModules::Analytics {

void AnalyticsModule::OnEventTracked(const std::string& eventName, const AnalyticsDictionary* eventData,
                                     ETrackingEndpoint endPoint) {
    if (!m_analyticsTracker->hasOpenSession()) {
        m_eventsBeforeSession.push_back(
            {eventName, eventData ? std::optional<AnalyticsDictionary>(*eventData) : std::nullopt, endPoint});
        return;
    }
    TrackEvent(eventName, eventData, endPoint);
    std::vector<EventCache> waited = std::move(m_eventsBeforeSession);
    m_eventsBeforeSession.clear();
    for (const EventCache& cached : waited) {
        TrackEvent(cached.eventName, cached.eventData ? &*cached.eventData : nullptr, cached.endPoint);
    }
}

void AnalyticsModule::OnRevenueTracked(const std::string& itemId, int quantity, double priceUsd) {
    AnalyticsDebug::Log(RevenueLine(itemId, quantity, priceUsd));
    m_amplitude.TrackRevenue(itemId, quantity, priceUsd);
}

void AnalyticsModule::TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData,
                                 ETrackingEndpoint endPoint) {
    AnalyticsDebug::Log("TrackEvent [" + NameOf(endPoint) + "]: " + eventName +
                        " :: Install Parameters: Have been received? " +
                        services::BoolText(m_installParameters->haveBeenReceived()) + " :: Can be sent? " +
                        services::BoolText(m_installParameters->canBeSent()));
    try {
        m_eventDataDict.Clear();
        if (eventData != nullptr) {
            for (const auto& [key, value] : *eventData) m_eventDataDict.Add(key, value);
        }
        m_userDataDict.Clear();
        for (const auto& tracker : m_trackers) {
            tracker->OnBeforeTrackEvent(eventName);
            tracker->PopulateExtraEventData(eventName, m_eventDataDict);
            tracker->GetUserData().Populate(m_userDataDict);
        }
    } catch (const std::exception& error) {
        // Two trackers adding one key: this event cannot be routed, the next ones can.
        AnalyticsDebug::LogError("The event " + eventName + " was not routed: " + error.what());
        return;
    }
    if (!m_installParameters->canBeSent() || m_eventsToTrack.Count() > 0) {
        m_eventsToTrack.Enqueue(eventName, &m_eventDataDict, &m_userDataDict, endPoint);
        m_eventsToTrack.Save();
    } else {
        InternalTrackEvent(eventName, m_userDataDict, m_eventDataDict, endPoint);
    }
}

void AnalyticsModule::InternalTrackEvent(const std::string& eventName, AnalyticsDictionary& userData,
                                         const AnalyticsDictionary& eventData, ETrackingEndpoint endPoint) {
    std::string lines;
    for (const auto& [key, value] : eventData) lines += key + ": " + TextOf(value).value_or("") + "\n";
    AnalyticsDebug::Log("InternalTrackEvent [" + NameOf(endPoint) + "]: " + eventName + "\nEventData:\n" +
                        lines);
    try {
        SendToEndpoint(eventName, userData, eventData, endPoint);
    } catch (const std::exception& error) {
        AnalyticsDebug::LogError("The event " + eventName + " was not sent: " + error.what());
    }
}

void AnalyticsModule::SendToEndpoint(const std::string& eventName, AnalyticsDictionary& userData,
                                     const AnalyticsDictionary& eventData, ETrackingEndpoint endPoint) {
    switch (endPoint) {
        case ETrackingEndpoint::AMPLITUDE:
            m_installParameters->Populate(userData);
            m_amplitude.TrackEvent(eventName, eventData, userData);
            break;
        case ETrackingEndpoint::FIREBASE:
            m_firebase.TrackEvent(eventName, &eventData);
            break;
        case ETrackingEndpoint::ADJUST:
            m_adjust->TrackEvent(eventName, eventData);
            break;
    }
}

void AnalyticsModule::LateUpdate() {
    if (!_drainOn) return;
    if (m_installParameters->canBeSent() && m_eventsToTrack.Count() > 0) TrackPendingEvent();
    if (m_eventsToTrack.Count() == 0) _drainOn = false;
}

void AnalyticsModule::TrackPendingEvent() {
    const TrackEventCacheData& record = m_eventsToTrack.Dequeue();
    AnalyticsDebug::Log("Track Pending Event: " + record.eventName +
                        " :: Remaining: " + std::to_string(m_eventsToTrack.Count()));
    const std::string eventName = record.eventName;
    const ETrackingEndpoint endPoint = record.endPoint;
    AnalyticsDictionary userData = record.UserData();
    const AnalyticsDictionary eventData = record.EventData();
    InternalTrackEvent(eventName, userData, eventData, endPoint);
    m_eventsToTrack.Save();
}

}  // namespace OrvModules::Analytics

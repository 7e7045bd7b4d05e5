// How one event travels through the analytics module: held for a session, routed through the trackers,
// queued or sent, and drained from the pending queue.
#include <exception>
#include <vector>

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
    m_eventDataDict.Clear();
    if (eventData != nullptr) {
        for (const auto& [key, value] : *eventData) m_eventDataDict.Add(key, value);
    }
    m_userDataDict.Clear();
    for (const auto& tracker : m_trackers) {
        tracker->OnBeforeTrackEvent(eventName);
        m_trackerDataDict.Clear();
        tracker->PopulateExtraEventData(eventName, m_trackerDataDict);
        ReportClashes(eventName, "event data", m_eventDataDict.AddAbsent(m_trackerDataDict));
        m_trackerDataDict.Clear();
        tracker->GetUserData().Populate(m_trackerDataDict);
        ReportClashes(eventName, "user property", m_userDataDict.AddAbsent(m_trackerDataDict));
    }
    if (!m_installParameters->canBeSent() || m_eventsToTrack.Count() > 0) {
        // Written late in the frame, once, however many events came in it.
        m_eventsToTrack.Enqueue(eventName, &m_eventDataDict, &m_userDataDict, endPoint);
        _queueGrew = true;
    } else {
        InternalTrackEvent(eventName, m_userDataDict, m_eventDataDict, endPoint);
    }
}

void AnalyticsModule::ReportClashes(std::string_view eventName, const char* what,
                                    const std::vector<std::string>& keys) {
    // Trackers' keys should be disjoint; a clash keeps the first value and the event still goes.
    for (const std::string& key : keys) {
        const std::string subject =
            eventName.empty() ? std::string("The user data") : "The event " + std::string(eventName);
        AnalyticsDebug::LogError(subject + " has the " + what + " '" + key +
                                 "' twice: the first value is kept");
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
            m_trackerDataDict.Clear();
            m_installParameters->Populate(m_trackerDataDict);
            ReportClashes(eventName, "user property", userData.AddAbsent(m_trackerDataDict));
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
    if (_drainOn) {
        if (m_installParameters->canBeSent() && m_eventsToTrack.Count() > 0) TrackPendingEvent();
        if (m_eventsToTrack.Count() == 0) _drainOn = false;
    }
    SaveQueueIfDue();
}

void AnalyticsModule::SaveQueueIfDue() {
    if (!m_eventsToTrack.HasUnsavedChanges()) return;
    // While the drain runs the queue changes every frame; rewriting it each time would cost a frame as
    // much as the queue is long. It is written when new events came, when the drain has emptied it, at
    // pause and quit, and otherwise every DrainSaveIntervalFrames. A run killed in between sends the
    // events of the last interval once more rather than losing any.
    ++_framesSinceQueueSave;
    const bool draining = _drainOn && m_eventsToTrack.Count() > 0 && !_queueGrew;
    if (draining && _framesSinceQueueSave < DrainSaveIntervalFrames) return;
    m_eventsToTrack.Save();
    _framesSinceQueueSave = 0;
    _queueGrew = false;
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
}

}  // namespace OrvModules::Analytics

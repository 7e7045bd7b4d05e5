#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsDictionary.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/analytics/AnalyticsModuleTracker.h"
#include "services/analytics/InstallParameters.h"
#include "services/analytics/NullValue.h"
#include "services/analytics/TrackEventCacheDataQueue.h"
#include "services/analytics/adapters/AdjustAdapter.h"
#include "services/analytics/adapters/AmplitudeAdapter.h"
#include "services/analytics/adapters/FacebookAdapter.h"
#include "services/analytics/adapters/FirebaseAdapter.h"

namespace OrvModules::Analytics {

// The publisher's analytics module: collects the events of the configured trackers and delivers them to
// the product-analytics, app-analytics and attribution services. Started once (Initialize), it lives on its
// own object, "__AnalyticsModule__", kept across scene loads for the whole run.
//
// An event reported while no session is open waits in memory for the first event with an open session.
// Until the install parameters have arrived (or the start-up wait for them has run out), and while older
// events wait, events join the persisted pending queue, which drains one event per frame once start-up
// has ended. Main thread only.
class AnalyticsModule final : public engine::Component {
public:
    static constexpr std::string_view STRING_NULL_VALUE = Analytics::STRING_NULL_VALUE;

    // An event reported while no session was open.
    struct EventCache {
        std::string eventName;
        std::optional<AnalyticsDictionary> eventData;
        ETrackingEndpoint endPoint;
    };

    // The only entry point; completes when start-up has finished, including the wait for the install
    // parameters. A start-up that fails or is cancelled is logged; the task still completes normally.
    static engine::Task<> Initialize(std::string customUserId = {});

    static bool isInitialized();
    static std::shared_ptr<const AnalyticsModuleSettings> settings();
    // The module's component once start-up has made it; null before.
    static AnalyticsModule* Instance();

    // Every tracker's user properties and the install parameters, in one dictionary that is refilled and
    // returned on every call; empty (with an error) before initialisation.
    static const AnalyticsDictionary& GetAllUserData();
    // Nothing (logged) when the key is missing.
    static std::optional<AnalyticsValue> GetUserData(std::string_view key);

    // Drains the pending queue, one event per frame, while the drain is on, and writes it when due.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    const TrackEventCacheDataQueue& PendingEvents() const { return m_eventsToTrack; }
    const std::vector<EventCache>& EventsBeforeSession() const { return m_eventsBeforeSession; }
    const InstallParameters& installParameters() const { return *m_installParameters; }
    const std::vector<std::shared_ptr<AScriptableTracker<>>>& Trackers() const { return m_trackers; }
    bool IsDraining() const { return _drainOn; }

private:
    static engine::Task<> InitializeInternal(std::string customUserId);
    // Steps of start-up up to the wait for the advertising identifier.
    void SetUp();
    void GetTrackers();
    // Steps after it.
    void StartServices(const std::string& advertisingId, const std::string& customUserId);

    void OnEventTracked(const std::string& eventName, const AnalyticsDictionary* eventData,
                        ETrackingEndpoint endPoint);
    void OnRevenueTracked(const std::string& itemId, int quantity, double priceUsd);
    void OnAttributionChanged(const ServiceClients::AdjustAttribution& attribution);

    void TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData,
                    ETrackingEndpoint endPoint);
    // Logs keys that two sources gave; an empty event name speaks of the user data.
    static void ReportClashes(std::string_view eventName, const char* what,
                              const std::vector<std::string>& keys);
    void InternalTrackEvent(const std::string& eventName, AnalyticsDictionary& userData,
                            const AnalyticsDictionary& eventData, ETrackingEndpoint endPoint);
    void SendToEndpoint(const std::string& eventName, AnalyticsDictionary& userData,
                        const AnalyticsDictionary& eventData, ETrackingEndpoint endPoint);
    void TrackPendingEvent();
    // Writes the pending queue when it changed (at most once a frame; see the definition).
    void SaveQueueIfDue();

    std::vector<EventCache> m_eventsBeforeSession;
    TrackEventCacheDataQueue m_eventsToTrack;
    AnalyticsDictionary m_eventDataDict;
    AnalyticsDictionary m_userDataDict;
    // One tracker's share of an event, before it joins the two above.
    AnalyticsDictionary m_trackerDataDict;
    AmplitudeAdapter m_amplitude;
    FirebaseAdapter m_firebase;
    FacebookAdapter m_facebook;
    std::unique_ptr<AdjustAdapter> m_adjust;
    std::shared_ptr<InstallParameters> m_installParameters = std::make_shared<InstallParameters>();
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<std::shared_ptr<AScriptableTracker<>>> m_trackers;
    bool m_isApplicationPaused = false;
    // The per-frame drain; off until start-up has ended, then on until the queue is empty.
    bool _drainOn = false;
    static constexpr int DrainSaveIntervalFrames = 120;
    int _framesSinceQueueSave = 0;
    // Events joined the queue since its last save: they are written at the end of this frame.
    bool _queueGrew = false;
};

}  // namespace OrvModules::Analytics

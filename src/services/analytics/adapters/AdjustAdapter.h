#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "services/analytics/AnalyticsDictionary.h"
#include "services/analytics/adapters/AttributionChannel.h"
#include "services/clients/AdjustTypes.h"

namespace OrvModules::Analytics {

class AnalyticsModuleSettings;
class AnalyticsModuleTracker;

// The module's way to the attribution service's client: its start, its events (with revenue and the
// once-per-installation progression events) and its attribution callback, which reaches the module's
// handler on the main thread.
class AdjustAdapter {
public:
    static constexpr const char* PROGRESSION_EVENTS_TRACKED_KEY = "PROGRESSION_EVENTS_TRACKED_KEY";
    using AttributionHandler = std::function<void(const ServiceClients::AdjustAttribution&)>;

    // Reads the progression events sent so far.
    AdjustAdapter(std::shared_ptr<const AnalyticsModuleSettings> settings,
                  std::shared_ptr<AnalyticsModuleTracker> analyticsTracker);

    // Starts the client and the main-thread loop that hands every attribution change to handler.
    void Initialize(AttributionHandler handler);

    // Throws std::invalid_argument for revenue without a price that reads as a number, a currency or a
    // transaction id; nothing is sent then.
    void TrackEvent(const std::string& eventName, const AnalyticsDictionary& parameters);
    bool CanTrackEvent(const std::string& eventName) const;

    const std::vector<std::string>& ProgressionEventsTracked() const { return m_progressionEventsTracked; }

private:
    static bool IsProgressionEvent(const std::string& eventName);
    bool ProgressionCheck(const std::string& eventName) const;
    static void ApplyRevenue(ServiceClients::AdjustEvent& adjustEvent, AnalyticsDictionary& parameters);
    // Waits for each change, waits the configured delay, runs the handler; for the whole run.
    static engine::Task<> AttributionLoop(std::weak_ptr<AttributionChannel> channel, float delaySeconds,
                                          AttributionHandler handler);

    std::shared_ptr<const AnalyticsModuleSettings> m_settings;
    std::shared_ptr<AnalyticsModuleTracker> m_analyticsTracker;
    std::vector<std::string> m_progressionEventsTracked;
    std::shared_ptr<AttributionChannel> _channel = std::make_shared<AttributionChannel>();
    engine::Task<> _loop;
};

}  // namespace OrvModules::Analytics

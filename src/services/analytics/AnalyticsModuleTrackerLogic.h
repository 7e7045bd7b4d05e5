#pragma once

#include <functional>
#include <string>

#include "services/analytics/AnalyticsDictionary.h"
#include "services/analytics/AnalyticsUserData.h"
#include "services/analytics/TimeProviders.h"

namespace OrvModules::Analytics {

// The session arithmetic of the session tracker over its record: opening, pausing, resuming and ending
// sessions, and the time spent in game. Made anew at every session start.
class AnalyticsModuleTrackerLogic {
public:
    // Reports one event to the product-analytics service (the tracker's TrackEvent).
    using Report = std::function<void(const std::string& eventName, const AnalyticsDictionary* eventData)>;

    // userData is the tracker's record and outlives this; time is read for every "now".
    AnalyticsModuleTrackerLogic(AnalyticsUserData& userData, const ITimeProvider& time, Report report);

    // maxPauseSeconds: a longer pause ends the session.
    void StartSession(float maxPauseSeconds);
    void PauseSession();
    // Ends an open session at its last paused time when the pause since then is longer than maxPauseSeconds,
    // or in any case when bypassThreshold is set.
    void EndPreviousSessionIfAppropriate(float maxPauseSeconds, bool bypassThreshold);
    // Ends an open session at the current time.
    void EndSessionNow();
    void OnBeforeTrackEvent(const std::string& eventName);

private:
    DateTime LastPausedTime() const;
    void EndSession(DateTime endTime);

    AnalyticsUserData& m_userData;
    const ITimeProvider& _time;
    Report _report;
    // Real time since the application started, when the session began.
    float m_timeSinceStartupOnSessionStart = 0.0f;
    std::int32_t m_timeSpentInGameOnSessionStart = 0;
};

}  // namespace OrvModules::Analytics

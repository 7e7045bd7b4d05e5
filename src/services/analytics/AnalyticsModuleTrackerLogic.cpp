/*
 * Opens and closes sessions by rewriting the shared user record, saving it at the end of each step
 * and reporting the launch events on the way. A session is open while the record's hasOpenSession
 * is set, which lets a new run find and close one left open by the last. It starts at
 * lastSessionDateTime and ends either now or at the last pause or sighting. Time in game is
 * refreshed before events, not by a timer.
 */
#include "services/analytics/AnalyticsModuleTrackerLogic.h"

#include <cmath>

#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "services/analytics/AnalyticsDebug.h"

namespace OrvModules::Analytics {

// Until StartSession runs, time in game counts from application start on top of the stored total.
AnalyticsModuleTrackerLogic::AnalyticsModuleTrackerLogic(AnalyticsUserData& userData,
                                                         const ITimeProvider& time, Report report)
    : m_userData(userData),
      _time(time),
      _report(std::move(report)),
      m_timeSpentInGameOnSessionStart(userData.timeSpentInGame) {}

void AnalyticsModuleTrackerLogic::StartSession(float maxPauseSeconds) {
    const DateTime now = _time.time();
    // Must come before the fields below change: EndSession reads the old lastSessionDateTime and
    // sessionDuringDayCount.
    EndPreviousSessionIfAppropriate(maxPauseSeconds, true);

    m_userData.hasOpenSession = true;
    m_timeSinceStartupOnSessionStart = engine::Time::RealtimeSinceStartup();
    m_timeSpentInGameOnSessionStart = m_userData.timeSpentInGame;
    ++m_userData.sessionCount;

    const DateTime last = DateTime::FromBinary(m_userData.lastSessionDateTime);
    // A new record has lastSessionDateTime set to its creation time, so a first session on that
    // UTC day takes the else branch: activeDaysAfterInstall stays 0 and sessionDuringDayCount goes
    // from 0 to 1.
    if (now.DayOfYear() != last.DayOfYear() || now.Year() != last.Year()) {
        ++m_userData.activeDaysAfterInstall;
        m_userData.sessionDuringDayCount = 1;
    } else {
        ++m_userData.sessionDuringDayCount;
    }
    // Counts full 24-hour spans, not calendar days: 129,600 s is 1.5 days and is cut to 1. An
    // unset cohort date gives 0.
    m_userData.daysAfterInstall =
        m_userData.cohortDateTime > 0
            ? static_cast<std::int32_t>(now.SecondsSince(DateTime::FromBinary(m_userData.cohortDateTime)) /
                                        86'400.0)
            : 0;
    m_userData.lastSessionDateTime = now.ToBinary();
    m_userData.appVersion = engine::Application::Version();

    if (m_userData.isNewUser) {
        _report("LAUNCH_FIRST_TIME", nullptr);
        m_userData.isNewUser = false;
    }
    const AnalyticsDictionary started{{"session_during_day", m_userData.sessionDuringDayCount}};
    _report("LAUNCH_SESSION_STARTED", &started);
    m_userData.Save();
}

// The session stays open; the saved time lets a later start or resume decide whether and when it
// ended.
void AnalyticsModuleTrackerLogic::PauseSession() {
    m_userData.pauseSessionDateTime = _time.time().ToBinary();
    m_userData.hasPausedTime = true;
    m_userData.Save();
}

void AnalyticsModuleTrackerLogic::EndSessionNow() {
    if (m_userData.hasOpenSession) EndSession(_time.time());
}

void AnalyticsModuleTrackerLogic::OnBeforeTrackEvent(const std::string& eventName) {
    if (m_userData.hasOpenSession) {
        const float sinceStart = engine::Time::RealtimeSinceStartup() - m_timeSinceStartupOnSessionStart;
        // Worked out from the fixed base each time, so cut-off fractions don't add up: base 100
        // and 12.9 s give 112.
        m_userData.timeSpentInGame = m_timeSpentInGameOnSessionStart + static_cast<std::int32_t>(sinceStart);
    } else {
        AnalyticsDebug::LogError(
            "The event '" + eventName +
            "' happened BEFORE Session Start! Please report this to the Core Team and try to "
            "find reproduction steps.");
    }
    m_userData.lastSeen = _time.time().ToBinary();
    m_userData.Save();
}

DateTime AnalyticsModuleTrackerLogic::LastPausedTime() const {
    // A pause stored before this session began belongs to an older one (the flag is never cleared): the
    // session then ends when it was last seen, and never before it began.
    const DateTime began = DateTime::FromBinary(m_userData.lastSessionDateTime);
    DateTime end = DateTime::FromBinary(m_userData.lastSeen);
    if (m_userData.hasPausedTime) {
        const DateTime paused = DateTime::FromBinary(m_userData.pauseSessionDateTime);
        if (paused.SecondsSince(began) >= 0.0) end = paused;
    }
    return end.SecondsSince(began) >= 0.0 ? end : began;
}

void AnalyticsModuleTrackerLogic::EndPreviousSessionIfAppropriate(float maxPauseSeconds,
                                                                  bool bypassThreshold) {
    if (!m_userData.hasOpenSession) return;
    const DateTime lastPaused = LastPausedTime();
    const double pause = _time.time().SecondsSince(lastPaused);
    // With a limit of 300 s, a pause of exactly 300 keeps the session and 301 ends it. The time
    // away is not part of session_time, as the end lies before it.
    if (pause > maxPauseSeconds || bypassThreshold) EndSession(lastPaused);
}

void AnalyticsModuleTrackerLogic::EndSession(DateTime endTime) {
    const double sessionTime = endTime.SecondsSince(DateTime::FromBinary(m_userData.lastSessionDateTime));
    const AnalyticsDictionary completed{{"session_time", sessionTime},
                                        {"session_during_day", m_userData.sessionDuringDayCount}};
    _report("LAUNCH_SESSION_COMPLETED", &completed);
    // Cleared only after the report, so an OnBeforeTrackEvent call for that event would still find
    // an open session.
    m_userData.hasOpenSession = false;
    m_userData.Save();
}

}  // namespace OrvModules::Analytics

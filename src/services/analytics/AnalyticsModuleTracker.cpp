/*
 * Turns session start, pause, resume and quit into calls on a logic object that works on the
 * stored user record. That object is built on first use and replaced at every session start, so
 * anything that must outlast a session lives in the record. Its reports come back through a
 * callback to TrackEvent with the AMPLITUDE endpoint.
 */
#include "services/analytics/AnalyticsModuleTracker.h"

#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/AnalyticsModule.h"
#include "services/common/TextForm.h"

namespace OrvModules::Analytics {

AnalyticsModuleTrackerLogic& AnalyticsModuleTracker::Logic() {
    if (m_logic == nullptr) {
        m_logic = std::make_shared<AnalyticsModuleTrackerLogic>(
            userData(), UtcNowProvider::Shared(),
            [](const std::string& eventName, const AnalyticsDictionary* data) {
                TrackEvent(eventName, data, ETrackingEndpoint::AMPLITUDE);
            });
    }
    return *m_logic;
}

float AnalyticsModuleTracker::MaxPauseSeconds() {
    const auto settings = AnalyticsModule::settings();
    // Without settings, a default-constructed AnalyticsModuleSettings supplies the limit.
    return settings ? settings->maxSessionPauseTime : AnalyticsModuleSettings{}.maxSessionPauseTime;
}

void AnalyticsModuleTracker::StartSession() {
    // The next Logic() call builds a new object, whose constructor takes its time base from the
    // record as it stands now.
    m_logic.reset();
    Logic().StartSession(MaxPauseSeconds());
}

void AnalyticsModuleTracker::PauseSession() {
    Logic().PauseSession();
}

void AnalyticsModuleTracker::ResumeSession() {
    Logic().EndPreviousSessionIfAppropriate(MaxPauseSeconds(), false);
    // A session still open here had a pause within the limit and simply goes on.
    if (!hasOpenSession()) StartSession();
}

void AnalyticsModuleTracker::OnApplicationQuit() {
    AnalyticsDebug::Log("OnApplicationQuit :: hasOpenSession = " + services::BoolText(hasOpenSession()));
    Logic().EndSessionNow();
}

void AnalyticsModuleTracker::OnBeforeTrackEvent(const std::string& eventName) {
    Logic().OnBeforeTrackEvent(eventName);
}

void AnalyticsModuleTracker::OnInstallParametersReceived() {
    AnalyticsUserData& record = userData();
    record.installParamChanged = UtcNowProvider::Shared().time().DateString();
    record.Save();
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::AMPLITUDE);
    TrackEvent("INSTALL_PARAMETERS_RECEIVED", nullptr, ETrackingEndpoint::ADJUST);
}

}  // namespace OrvModules::Analytics

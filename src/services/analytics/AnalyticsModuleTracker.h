#pragma once

#include <climits>
#include <memory>
#include <string>

#include "services/analytics/AScriptableTracker.h"
#include "services/analytics/AnalyticsModuleTrackerLogic.h"
#include "services/analytics/AnalyticsUserData.h"

namespace OrvModules::Analytics {

// The analytics module's built-in tracker: the user's cohort and session counters, the launch and session
// events, and those counters as user properties of every product-analytics event. Always first.
class AnalyticsModuleTracker : public AScriptableTracker<AnalyticsUserData> {
public:
    int executionOrder() const override { return INT_MIN; }
    void Initialize() override {}
    void OnBeforeTrackEvent(const std::string& eventName) override;
    std::string playerPrefsKey() const override { return "AnalyticsModule_User_Data"; }

    // Ends the previous session (whatever its pause), then opens a new one.
    void StartSession();
    void PauseSession();
    // Ends the session after a pause longer than the settings allow, and opens one when none is open.
    void ResumeSession();
    void OnApplicationQuit();

    bool hasOpenSession() { return userData().hasOpenSession; }
    int daysAfterInstall() { return userData().daysAfterInstall; }
    void SetIDFA_GAID(const std::string& advertisingId) { userData().idfa_gaid = advertisingId; }
    // Reports "INSTALL_PARAMETERS_RECEIVED" to the product-analytics and then to the attribution service.
    void OnInstallParametersReceived();

private:
    AnalyticsModuleTrackerLogic& Logic();
    // The settings' maxSessionPauseTime.
    static float MaxPauseSeconds();

    std::shared_ptr<AnalyticsModuleTrackerLogic> m_logic;
};

}  // namespace OrvModules::Analytics

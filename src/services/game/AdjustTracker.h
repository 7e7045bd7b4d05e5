#pragma once

#include <string>

#include "services/analytics/AScriptableTracker.h"
#include "services/game/AnalyticMyGameUserData.h"

// The game's own tracker. It fills its level events at start-up without sending them, and, when it is
// among the analytics module's configured trackers, reports every pause and resume to the attribution
// service.
class AdjustTracker : public OrvModules::Analytics::AScriptableTracker<AnalyticMyGameUserData> {
public:
    OrvModules::Analytics::ETrackingEndpoint m_endPoint = OrvModules::Analytics::ETrackingEndpoint::ADJUST;

    void Initialize() override {}
    void OnApplicationPause(bool paused) override;
    std::string playerPrefsKey() const override { return "User_Data"; }

    // Counts a game started (saved) and fills the level event's data; reports nothing.
    void TrackLevelStart();
    // Fills the level event's data; reports nothing.
    void TrackLevelEnd();

private:
    void FillLevelEventData();
};

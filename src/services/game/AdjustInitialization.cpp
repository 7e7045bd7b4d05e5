/*
 * Starts analytics when the component awakes, then has the tracker fill its level events.
 */
#include "services/game/AdjustInitialization.h"

#include "services/analytics/AnalyticsModule.h"
#include "services/common/ServiceAssets.h"

void AdjustInitialization::Awake() {
    if (_adjustTracker == nullptr)
        _adjustTracker = services::ServiceAssets::Current().Get<AdjustTracker>("AdjustTracker");
    _startUp = Run(_adjustTracker);
}

// Static, with the tracker held by value, so the coroutine uses nothing of the component after the
// wait.
engine::Task<> AdjustInitialization::Run(std::shared_ptr<AdjustTracker> tracker) {
    engine::Task<> starting = OrvModules::Analytics::AnalyticsModule::Initialize();
    co_await starting;
    tracker->TrackLevelStart();
    tracker->TrackLevelEnd();
}

/*
 * Sends pauses and resumes through TrackEvent, while the two level calls only refill the shared
 * eventData; a level start first counts the game and saves the record.
 */
#include "services/game/AdjustTracker.h"

#include "services/common/TextForm.h"

void AdjustTracker::OnApplicationPause(bool paused) {
    TrackEvent("On Application Pause Game event :: paused? " + services::BoolText(paused), nullptr,
               m_endPoint);
}

void AdjustTracker::TrackLevelStart() {
    AnalyticMyGameUserData& record = userData();
    ++record.gamesPlayed;
    record.Save();
    FillLevelEventData();
}

void AdjustTracker::TrackLevelEnd() {
    FillLevelEventData();
}

void AdjustTracker::FillLevelEventData() {
    eventData.Clear();
    eventData.Add("level", 1);
    eventData.Add("Click", 1);
}

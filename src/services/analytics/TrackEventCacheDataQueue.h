#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "services/analytics/TrackEventCacheData.h"

namespace OrvModules::Analytics {

// The pending events, in arrival order, persisted under "Analytics_Events_To_Track". Sent records are
// kept in a pool and reused, so the steady drain allocates little.
//
// The queue holds at most MaxPending records: a full queue drops its oldest record (logged), so a player
// who never stays long enough for the install parameters cannot grow the store without end. Changes are
// marked and written by SaveIfChanged, which the module calls at most once a frame.
class TrackEventCacheDataQueue {
public:
    static constexpr const char* PlayerPrefsKey = "Analytics_Events_To_Track";
    static constexpr std::size_t MaxPending = 1000;

    TrackEventCacheDataQueue();

    // The stored queue; an empty one when nothing is stored or the text is damaged (logged). A stored
    // queue longer than MaxPending keeps its newest records.
    static TrackEventCacheDataQueue Load();

    void Enqueue(const std::string& eventName, const AnalyticsDictionary* eventData,
                 const AnalyticsDictionary* userData, ETrackingEndpoint endPoint);
    // The oldest record, moved to the pool; valid until the next Enqueue. The queue must not be empty.
    const TrackEventCacheData& Dequeue();
    // Writes the queue and flushes the store.
    void Save();
    // Saves when something changed since the last save; true when it wrote.
    bool SaveIfChanged();
    bool HasUnsavedChanges() const { return m_changed; }

    std::size_t Count() const { return m_data.size(); }
    const std::deque<TrackEventCacheData>& Records() const { return m_data; }

private:
    std::deque<TrackEventCacheData> m_data;
    std::vector<TrackEventCacheData> m_pool;
    bool m_changed = false;
};

}  // namespace OrvModules::Analytics

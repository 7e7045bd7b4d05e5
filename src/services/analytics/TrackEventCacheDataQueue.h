#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "services/analytics/TrackEventCacheData.h"

namespace OrvModules::Analytics {

// The pending events, in arrival order, persisted under "Analytics_Events_To_Track". Sent records are
// kept in a pool and reused, so the steady drain allocates little.
class TrackEventCacheDataQueue {
public:
    static constexpr const char* PlayerPrefsKey = "Analytics_Events_To_Track";

    TrackEventCacheDataQueue();

    // The stored queue; an empty one when nothing is stored or the text is damaged (logged).
    static TrackEventCacheDataQueue Load();

    void Enqueue(const std::string& eventName, const AnalyticsDictionary* eventData,
                 const AnalyticsDictionary* userData, ETrackingEndpoint endPoint);
    // The oldest record, moved to the pool; valid until the next Enqueue. The queue must not be empty.
    const TrackEventCacheData& Dequeue();
    // Writes the queue and flushes the store.
    void Save() const;

    std::size_t Count() const { return m_data.size(); }
    const std::vector<TrackEventCacheData>& Records() const { return m_data; }

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("m_data", &TrackEventCacheDataQueue::m_data));
    }

private:
    std::vector<TrackEventCacheData> m_data;
    std::vector<TrackEventCacheData> m_pool;
};

}  // namespace OrvModules::Analytics

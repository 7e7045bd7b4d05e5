/*
 * Keeps pending events in a deque, newest at the back, and carries it to and from the preferences
 * store as one JSON text. Load rebuilds the queue, Enqueue and Dequeue change it in memory and
 * mark it as changed, and Save writes the whole of it and clears the mark. Records circulate
 * between the queue and a small pool, so their strings and lists can be used again.
 */
#include "services/analytics/TrackEventCacheDataQueue.h"

#include <stdexcept>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "services/analytics/AnalyticsDebug.h"

namespace OrvModules::Analytics {

namespace {

// The stored form: { "m_data": [records] }.
struct StoredQueue {
    std::vector<TrackEventCacheData> m_data;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("m_data", &StoredQueue::m_data));
    }
};

constexpr std::size_t PoolLimit = 10;

}  // namespace

TrackEventCacheDataQueue::TrackEventCacheDataQueue() {
    m_pool.reserve(PoolLimit);
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
    TrackEventCacheDataQueue queue;
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefsKey);
    if (text.empty()) return queue;
    StoredQueue stored;
    try {
        engine::JsonRecord::ReadText(text, stored);
    } catch (const engine::JsonRecordError&) {
        AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
        return TrackEventCacheDataQueue();
    }
    // With 1200 stored records and a limit of 1000, first becomes 200, so indexes 200 to 1199 are
    // kept; the mark makes the next SaveIfChanged write the shortened queue.
    std::size_t first = 0;
    if (stored.m_data.size() > MaxPending) {
        first = stored.m_data.size() - MaxPending;
        AnalyticsDebug::LogWarning("The stored pending queue holds " + std::to_string(stored.m_data.size()) +
                                   " events; the oldest " + std::to_string(first) + " are dropped");
        queue.m_changed = true;
    }
    for (std::size_t i = first; i < stored.m_data.size(); ++i)
        queue.m_data.push_back(std::move(stored.m_data[i]));
    return queue;
}

void TrackEventCacheDataQueue::Enqueue(const std::string& eventName, const AnalyticsDictionary* eventData,
                                       const AnalyticsDictionary* userData, ETrackingEndpoint endPoint) {
    // At the limit the oldest record goes to the pool and is taken straight out again below, so a
    // full pool is one over its limit only for that moment.
    if (m_data.size() >= MaxPending) {
        AnalyticsDebug::LogWarning("The pending queue is full (" + std::to_string(MaxPending) +
                                   " events): dropped the oldest, " + m_data.front().eventName);
        m_pool.push_back(std::move(m_data.front()));
        m_data.pop_front();
    }
    TrackEventCacheData record;
    if (!m_pool.empty()) {
        record = std::move(m_pool.back());
        m_pool.pop_back();
    }
    record.Fill(eventName, eventData, userData, endPoint);
    m_data.push_back(std::move(record));
    m_changed = true;
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
    if (m_data.empty()) throw std::logic_error("Dequeue from an empty event queue");
    // Room is made before the push, so a pool of ten drops to nine and returns to ten. The removed
    // record has to be last, because the returned reference points at it.
    if (m_pool.size() >= PoolLimit) m_pool.erase(m_pool.begin());
    m_pool.push_back(std::move(m_data.front()));
    m_data.pop_front();
    m_changed = true;
    return m_pool.back();
}

void TrackEventCacheDataQueue::Save() {
    engine::JsonDocument records = engine::JsonDocument::array();
    for (const TrackEventCacheData& record : m_data) {
        records.push_back(engine::JsonValue<TrackEventCacheData>::Write(record));
    }
    engine::JsonDocument json = engine::JsonDocument::object();
    json["m_data"] = std::move(records);
    engine::PlayerPrefs::SetString(PlayerPrefsKey, engine::JsonRecord::Dump(json));
    engine::PlayerPrefs::Save();
    // Cleared last, so a write that throws leaves the changes marked for another try.
    m_changed = false;
}

bool TrackEventCacheDataQueue::SaveIfChanged() {
    if (!m_changed) return false;
    Save();
    return true;
}

}  // namespace OrvModules::Analytics

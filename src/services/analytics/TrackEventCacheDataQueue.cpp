#include "services/analytics/TrackEventCacheDataQueue.h"

#include <stdexcept>

#include "engine/io/PlayerPrefs.h"
#include "services/analytics/AnalyticsDebug.h"

namespace OrvModules::Analytics {

TrackEventCacheDataQueue::TrackEventCacheDataQueue() {
    m_data.reserve(10);
    m_pool.reserve(10);
}

TrackEventCacheDataQueue TrackEventCacheDataQueue::Load() {
    TrackEventCacheDataQueue queue;
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefsKey);
    if (text.empty()) return queue;
    try {
        engine::JsonRecord::ReadText(text, queue);
    } catch (const engine::JsonRecordError&) {
        AnalyticsDebug::LogError("Saved data is corrupted, creating new Queue");
        return TrackEventCacheDataQueue();
    }
    return queue;
}

void TrackEventCacheDataQueue::Enqueue(const std::string& eventName, const AnalyticsDictionary* eventData,
                                       const AnalyticsDictionary* userData, ETrackingEndpoint endPoint) {
    TrackEventCacheData record;
    if (!m_pool.empty()) {
        record = std::move(m_pool.back());
        m_pool.pop_back();
    }
    record.Fill(eventName, eventData, userData, endPoint);
    m_data.push_back(std::move(record));
}

const TrackEventCacheData& TrackEventCacheDataQueue::Dequeue() {
    if (m_data.empty()) throw std::logic_error("Dequeue from an empty event queue");
    m_pool.push_back(std::move(m_data.front()));
    m_data.erase(m_data.begin());
    return m_pool.back();
}

void TrackEventCacheDataQueue::Save() const {
    engine::PlayerPrefs::SetString(PlayerPrefsKey, engine::JsonRecord::WriteText(*this));
    engine::PlayerPrefs::Save();
}

}  // namespace OrvModules::Analytics

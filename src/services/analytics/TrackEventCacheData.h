#pragma once

#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AnalyticsDictionary.h"
#include "services/analytics/ETrackingEndpoint.h"

namespace OrvModules::Analytics {

// One pending event in storable form: every value as its text, "__ANALYTICS_MODULE_NULL_VALUE" for nothing.
struct TrackEventCacheData {
    std::string eventName;
    std::vector<std::string> m_eventDataKeys;
    std::vector<std::string> m_eventDataValues;
    std::vector<std::string> m_userDataKeys;
    std::vector<std::string> m_userDataValues;
    ETrackingEndpoint endPoint = ETrackingEndpoint::AMPLITUDE;

    // Refills this record; a missing dictionary leaves its lists empty.
    void Fill(const std::string& name, const AnalyticsDictionary* eventData,
              const AnalyticsDictionary* userData, ETrackingEndpoint endpoint);
    // The dictionaries back; every value read back is text (or nothing).
    AnalyticsDictionary EventData() const { return ToDictionary(m_eventDataKeys, m_eventDataValues); }
    AnalyticsDictionary UserData() const { return ToDictionary(m_userDataKeys, m_userDataValues); }

private:
    static void FillLists(const AnalyticsDictionary* source, std::vector<std::string>& keys,
                          std::vector<std::string>& values);
    static AnalyticsDictionary ToDictionary(const std::vector<std::string>& keys,
                                            const std::vector<std::string>& values);
};

}  // namespace OrvModules::Analytics

namespace engine {
// Written with the "m_" keys; the keys without the prefix are read too.
template <>
struct JsonValue<OrvModules::Analytics::TrackEventCacheData> {
    static void Read(const JsonDocument& json, OrvModules::Analytics::TrackEventCacheData& out,
                     const JsonPath& path);
    static JsonDocument Write(const OrvModules::Analytics::TrackEventCacheData& in);
};
}  // namespace engine

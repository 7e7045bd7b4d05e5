/*
 * Turns an event and its two dictionaries into flat lists of text and back, so that a pending
 * event can be stored as JSON. Each dictionary becomes a key list and a value list that match by
 * position, with a marker text standing for nothing. Types are lost on the way: a number goes in
 * and its text comes out. The JSON functions at the end carry the same lists to and from the
 * store.
 */
#include "services/analytics/TrackEventCacheData.h"

#include "services/analytics/NullValue.h"
#include "services/common/JsonAliases.h"

namespace OrvModules::Analytics {

void TrackEventCacheData::Fill(const std::string& name, const AnalyticsDictionary* eventData,
                               const AnalyticsDictionary* userData, ETrackingEndpoint endpoint) {
    eventName = name;
    endPoint = endpoint;
    FillLists(eventData, m_eventDataKeys, m_eventDataValues);
    FillLists(userData, m_userDataKeys, m_userDataValues);
}

void TrackEventCacheData::FillLists(const AnalyticsDictionary* source, std::vector<std::string>& keys,
                                    std::vector<std::string>& values) {
    // Clearing first lets a pooled record be refilled without keeping anything of its earlier
    // event, and leaves both lists empty when there is no source.
    keys.clear();
    values.clear();
    if (source == nullptr) return;
    keys.reserve(source->Count());
    values.reserve(source->Count());
    // Both lists grow together, so index i names one pair: level = 3 and source = nothing give the
    // keys level, source and the values 3, __ANALYTICS_MODULE_NULL_VALUE.
    for (const auto& [key, value] : *source) {
        keys.push_back(key);
        values.push_back(TextOf(value).value_or(std::string(STRING_NULL_VALUE)));
    }
}

AnalyticsDictionary TrackEventCacheData::ToDictionary(const std::vector<std::string>& keys,
                                                      const std::vector<std::string>& values) {
    AnalyticsDictionary dictionary;
    dictionary.Reserve(keys.size());
    // The keys alone set the length, so values beyond the last key are ignored.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A damaged record may have fewer values than keys; those keys read as nothing.
        dictionary.Set(keys[i], i < values.size() ? FromStoredText(values[i]) : AnalyticsValue{});
    }
    return dictionary;
}

}  // namespace OrvModules::Analytics

namespace engine {

using OrvModules::Analytics::TrackEventCacheData;

void JsonValue<TrackEventCacheData>::Read(const JsonDocument& json, TrackEventCacheData& out,
                                          const JsonPath& path) {
    json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
    services::ReadFirstPresent(json, {"eventName"}, out.eventName, path);
    services::ReadFirstPresent(json, {"m_eventDataKeys", "eventDataKeys"}, out.m_eventDataKeys, path);
    services::ReadFirstPresent(json, {"m_eventDataValues", "eventDataValues"}, out.m_eventDataValues, path);
    services::ReadFirstPresent(json, {"m_userDataKeys", "userDataKeys"}, out.m_userDataKeys, path);
    services::ReadFirstPresent(json, {"m_userDataValues", "userDataValues"}, out.m_userDataValues, path);
    services::ReadFirstPresent(json, {"endPoint"}, out.endPoint, path);
}

JsonDocument JsonValue<TrackEventCacheData>::Write(const TrackEventCacheData& in) {
    using Texts = JsonValue<std::vector<std::string>>;
    JsonDocument json = JsonDocument::object();
    json["eventName"] = in.eventName;
    json["m_eventDataKeys"] = Texts::Write(in.m_eventDataKeys);
    json["m_eventDataValues"] = Texts::Write(in.m_eventDataValues);
    json["m_userDataKeys"] = Texts::Write(in.m_userDataKeys);
    json["m_userDataValues"] = Texts::Write(in.m_userDataValues);
    // Stored as a number, so renumbering the ETrackingEndpoint values would give records already
    // stored another endpoint.
    json["endPoint"] = static_cast<std::int32_t>(in.endPoint);
    return json;
}

}  // namespace engine

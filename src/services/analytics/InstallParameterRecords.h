#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AnalyticsDictionary.h"
#include "services/clients/AdjustTypes.h"

namespace OrvModules::Analytics {

// One attribution as the install parameters keep it; suffix "init" for the first, "act" for the latest.
struct FromAdjust {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0.0;
    std::string costCurrency;
    std::string m_suffix;
    bool m_haveCost = false;

    void UpdateWithAdjustAttribution(const ServiceClients::AdjustAttribution& attribution);
    // "adjust_" + name + "_" + suffix for each text, and the three cost values when there is a cost.
    void Populate(AnalyticsDictionary& userProperties) const;

    static constexpr auto JsonFields() {
        using R = FromAdjust;
        return std::make_tuple(
            engine::JsonField("adid", &R::adid), engine::JsonField("network", &R::network),
            engine::JsonField("adgroup", &R::adgroup), engine::JsonField("campaign", &R::campaign),
            engine::JsonField("creative", &R::creative), engine::JsonField("clickLabel", &R::clickLabel),
            engine::JsonField("trackerName", &R::trackerName),
            engine::JsonField("trackerToken", &R::trackerToken), engine::JsonField("costType", &R::costType),
            engine::JsonField("costAmount", &R::costAmount),
            engine::JsonField("costCurrency", &R::costCurrency), engine::JsonField("m_suffix", &R::m_suffix),
            engine::JsonField("m_haveCost", &R::m_haveCost));
    }
};

// Conversion data of another attribution service, stored on the device under "Analytics_Conversion_Data"
// (nothing here writes it). Older stored forms name the lists differently; see its JsonValue.
struct AppsFlyerConversionData {
    static constexpr const char* PlayerPrefsKey = "Analytics_Conversion_Data";

    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    bool exists = false;

    static AppsFlyerConversionData Load();
    // Key i with value i ("__ANALYTICS_MODULE_NULL_VALUE" read as nothing), when both lists match in length.
    void Populate(AnalyticsDictionary& userProperties) const;
};

// Conversion values derived from the first attribution when no conversion data is stored.
struct SimulatedAppsFlyerConversionData {
    std::string media_source;
    std::string campaign;
    std::string af_siteid;
    std::string adset;
    std::string af_ad;

    static SimulatedAppsFlyerConversionData GetSimulated(const FromAdjust& attribution);

    static constexpr auto JsonFields() {
        using R = SimulatedAppsFlyerConversionData;
        return std::make_tuple(engine::JsonField("media_source", &R::media_source),
                               engine::JsonField("campaign", &R::campaign),
                               engine::JsonField("af_siteid", &R::af_siteid),
                               engine::JsonField("adset", &R::adset), engine::JsonField("af_ad", &R::af_ad));
    }
};

}  // namespace OrvModules::Analytics

namespace engine {
template <>
struct JsonValue<OrvModules::Analytics::AppsFlyerConversionData> {
    static void Read(const JsonDocument& json, OrvModules::Analytics::AppsFlyerConversionData& out,
                     const JsonPath& path);
    static JsonDocument Write(const OrvModules::Analytics::AppsFlyerConversionData& in);
};
}  // namespace engine

/*
 * Brings attribution data into the form the install parameters keep and adds it to the user
 * properties. FromAdjust copies an attribution received from the service, AppsFlyerConversionData
 * reads what the preferences hold, and the simulated form maps the former onto the latter's kind
 * of values. The JsonValue functions at the end define the stored form of the conversion data.
 */
#include "services/analytics/InstallParameterRecords.h"

#include "engine/io/PlayerPrefs.h"
#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/NullValue.h"
#include "services/common/JsonAliases.h"

namespace OrvModules::Analytics {

// Leaves m_suffix alone, since it belongs to the record's role and not to the attribution.
void FromAdjust::UpdateWithAdjustAttribution(const ServiceClients::AdjustAttribution& attribution) {
    adid = attribution.adid;
    network = attribution.network;
    adgroup = attribution.adgroup;
    campaign = attribution.campaign;
    creative = attribution.creative;
    clickLabel = attribution.clickLabel;
    trackerName = attribution.trackerName;
    trackerToken = attribution.trackerToken;
    costType = attribution.costType;
    costCurrency = attribution.costCurrency;
    // Keeps a missing cost apart from a cost of 0: both store 0.0, but only the second sets the
    // flag and is sent.
    m_haveCost = attribution.costAmount.has_value();
    costAmount = attribution.costAmount.value_or(0.0);
}

// With suffix "init", the network goes out as "adjust_network_init", so the first and the latest
// attribution can share one dictionary.
void FromAdjust::Populate(AnalyticsDictionary& userProperties) const {
    auto add = [&](const char* name, AnalyticsValue value) {
        userProperties.Add(std::string("adjust_") + name + "_" + m_suffix, std::move(value));
    };
    add("adid", adid);
    add("network", network);
    add("adgroup", adgroup);
    add("campaign", campaign);
    add("creative", creative);
    add("clickLabel", clickLabel);
    add("trackerName", trackerName);
    add("trackerToken", trackerToken);
    if (m_haveCost) {
        add("costType", costType);
        add("costAmount", costAmount);
        add("costCurrency", costCurrency);
    }
}

// Blank or absent text gives an empty record with exists false. Text that can't be read is logged
// and still counts as existing, which keeps InstallParameters from making simulated values.
AppsFlyerConversionData AppsFlyerConversionData::Load() {
    AppsFlyerConversionData data;
    const std::string text = engine::PlayerPrefs::GetString(PlayerPrefsKey);
    data.exists = text.find_first_not_of(" \t\r\n") != std::string::npos;
    if (!data.exists) return data;
    try {
        engine::JsonRecord::ReadText(text, data);
    } catch (const engine::JsonRecordError& error) {
        AnalyticsDebug::LogError(std::string("The stored conversion data cannot be read: ") + error.what());
    }
    // Set again because reading may have replaced it with the stored "exists" value.
    data.exists = true;
    return data;
}

void AppsFlyerConversionData::Populate(AnalyticsDictionary& userProperties) const {
    // The lists are paired by position, so with unequal lengths no pair can be relied on and
    // nothing is added.
    if (m_keys.size() != m_values.size()) return;
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        userProperties.Add(m_keys[i], FromStoredText(m_values[i]));
}

SimulatedAppsFlyerConversionData SimulatedAppsFlyerConversionData::GetSimulated(
    const FromAdjust& attribution) {
    // Filled in declaration order; the ad group is used twice, for af_siteid and for adset.
    return {attribution.network, attribution.campaign, attribution.adgroup, attribution.adgroup,
            attribution.creative};
}

}  // namespace OrvModules::Analytics

namespace engine {

using OrvModules::Analytics::AppsFlyerConversionData;

void JsonValue<AppsFlyerConversionData>::Read(const JsonDocument& json, AppsFlyerConversionData& out,
                                              const JsonPath& path) {
    json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
    // The name that Write uses comes first, followed by the older ones.
    services::ReadFirstPresent(json, {"m_keys", "cachedConversionDataKeys", "m_cachedConversionDataKeys"},
                               out.m_keys, path);
    services::ReadFirstPresent(
        json, {"m_values", "cachedConversionDataValues", "m_cachedConversionDataValues"}, out.m_values, path);
    services::ReadFirstPresent(json, {"exists"}, out.exists, path);
}

// Writes only the first of the names Read accepts, so data read in an older form is written in
// this one.
JsonDocument JsonValue<AppsFlyerConversionData>::Write(const AppsFlyerConversionData& in) {
    JsonDocument json = JsonDocument::object();
    json["m_keys"] = JsonValue<std::vector<std::string>>::Write(in.m_keys);
    json["m_values"] = JsonValue<std::vector<std::string>>::Write(in.m_values);
    json["exists"] = in.exists;
    return json;
}

}  // namespace engine

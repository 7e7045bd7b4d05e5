/*
 * Finds the analytics settings, reading them from the text resource when no asset is registered,
 * and checks them for missing keys. Load registers what it read, so later callers share one
 * object. Trouble with the resource is logged and answered with defaults, which list no trackers,
 * so the module's start-up then stops in GetTrackers.
 */
#include "services/analytics/AnalyticsModuleSettings.h"

#include "engine/io/IoError.h"
#include "engine/io/Resources.h"
#include "services/analytics/AnalyticsDebug.h"
#include "services/common/ServiceAssets.h"

namespace OrvModules::Analytics {

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The settings from the resource's text; trackers are named assets.
std::shared_ptr<AnalyticsModuleSettings> FromResource() {
    auto settings = std::make_shared<AnalyticsModuleSettings>();
    const std::optional<std::string> text =
        engine::Resources::TryLoadText(AnalyticsModuleSettings::ResourcePath);
    if (!text) {
        AnalyticsDebug::LogError(std::string("Couldn't find '") + AnalyticsModuleSettings::ResourcePath +
                                 "' file on a Resource folder");
        return settings;
    }
    try {
        const engine::JsonDocument json = engine::JsonRecord::Parse(*text);
        engine::JsonRecord::Read(json, *settings);
        std::vector<std::string> trackerNames;
        // Read apart from the other fields because JsonFields leaves the trackers out: the text
        // holds names, which must be looked up as assets. Without the key the list stays empty.
        if (const auto found = json.find("trackers"); found != json.end()) {
            engine::JsonValue<std::vector<std::string>>::Read(*found, trackerNames,
                                                              engine::JsonPath{}.Child("trackers"));
        }
        services::ServiceAssets& assets = services::ServiceAssets::Current();
        for (const std::string& name : trackerNames) {
            if (auto tracker = assets.Get<AScriptableTracker<>>(name)) {
                // Keeps the order of the names, which GetTrackers uses to pick the session tracker
                // and to settle equal execution orders.
                settings->trackers.push_back(std::move(tracker));
            } else {
                AnalyticsDebug::LogError("The settings name an unknown tracker: " + name);
            }
        }
    } catch (const engine::IoError& error) {
        AnalyticsDebug::LogError(std::string("The analytics settings cannot be read: ") + error.what());
        // A new object is returned because the failed read may already have filled part of the
        // first one.
        return std::make_shared<AnalyticsModuleSettings>();
    }
    return settings;
}

}  // namespace

std::shared_ptr<AnalyticsModuleSettings> AnalyticsModuleSettings::Load() {
    services::ServiceAssets& assets = services::ServiceAssets::Current();
    if (auto registered = assets.Find(ResourcePath)) {
        // A registered asset of another type is passed over, and the settings read below are then
        // set under the same path.
        if (auto settings = std::dynamic_pointer_cast<AnalyticsModuleSettings>(registered)) return settings;
    }
    auto settings = FromResource();
    // Defaults given after a failure are registered too.
    assets.Set(ResourcePath, settings);
    return settings;
}

// Services that are switched off are not checked. Untouched defaults give four messages: the
// Amplitude key, the Facebook id, the Adjust token and the signature file.
bool AnalyticsModuleSettings::IsValid(std::vector<std::string>& messages) const {
    messages.clear();
    messages.reserve(3);
    if (IsBlank(amplitudeApiKey)) messages.emplace_back("Invalid Amplitude key.");
    if (enableFacebook && IsBlank(facebookAppId)) messages.emplace_back("Invalid Facebook App Id.");
    if (enableAdjust) {
        if (IsBlank(adjustAppToken())) messages.emplace_back("Adjust app token cannot be empty");
        if (adjustSigSdkFile.empty()) messages.emplace_back("Missing Adjust Signature SDK File");
    }
    return messages.empty();
}

bool AnalyticsModuleSettings::FileExists(std::string_view /*fileName*/) {
    return true;
}

}  // namespace OrvModules::Analytics

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AScriptableTracker.h"
#include "services/clients/AdjustTypes.h"
#include "services/common/ScriptableAsset.h"

namespace OrvModules::Analytics {

// The analytics module's settings asset, "Analytics/Settings". Unless content or a test registered one
// under that name (services::ServiceAssets), it is read from the text resource of that path: its keys are
// the field names, and "trackers" lists tracker assets by name. Keys, tokens and ids ship empty.
class AnalyticsModuleSettings : public services::ScriptableAsset {
public:
    static constexpr const char* ResourcePath = "Analytics/Settings";

    // In seconds, the maximum time a game is allowed to be paused before a session is considered complete.
    float maxSessionPauseTime = 300.0f;
    std::string amplitudeApiKey;
    bool enableAmplitudeLogs = false;
    bool trackCarrier = false;
    bool trackAdvertisingId = true;
    bool trackCity = true;
    bool trackIPAddress = true;
    bool trackIDFV = true;
    bool trackIDFA = true;
    bool trackCountry = true;
    bool enableFacebook = true;
    std::string facebookAppId;
    bool enableFirebaseAndroid = false;
    bool enableFirebaseIOS = false;
    bool enableAdjust = true;
    std::string adjustIosAppToken;
    std::string adjustAndroidAppToken;
    ServiceClients::AdjustEnvironment adjustEnvironment = ServiceClients::AdjustEnvironment::Sandbox;
    ServiceClients::AdjustLogLevel adjustLogLevel = ServiceClients::AdjustLogLevel::Verbose;
    // The signature file's path; empty when none is set.
    std::string adjustSigSdkFile;
    float maxWaitForInstallParameters = 60.0f;
    float simulateDelayForInstallParameters = 0.0f;
    std::vector<std::shared_ptr<AScriptableTracker<>>> trackers;

    bool isFirebaseEnabled() const { return enableFirebaseAndroid; }
    const std::string& adjustAppToken() const { return adjustAndroidAppToken; }

    // The registered asset, else the resource (a missing or damaged one is logged and gives the defaults).
    static std::shared_ptr<AnalyticsModuleSettings> Load();

    // Fills messages (cleared first) with what is missing; true when nothing is.
    bool IsValid(std::vector<std::string>& messages) const;
    static bool FileExists(std::string_view fileName);

    static constexpr auto JsonFields() {
        using R = AnalyticsModuleSettings;
        return std::make_tuple(
            engine::JsonField("maxSessionPauseTime", &R::maxSessionPauseTime),
            engine::JsonField("amplitudeApiKey", &R::amplitudeApiKey),
            engine::JsonField("enableAmplitudeLogs", &R::enableAmplitudeLogs),
            engine::JsonField("trackCarrier", &R::trackCarrier),
            engine::JsonField("trackAdvertisingId", &R::trackAdvertisingId),
            engine::JsonField("trackCity", &R::trackCity),
            engine::JsonField("trackIPAddress", &R::trackIPAddress),
            engine::JsonField("trackIDFV", &R::trackIDFV), engine::JsonField("trackIDFA", &R::trackIDFA),
            engine::JsonField("trackCountry", &R::trackCountry),
            engine::JsonField("enableFacebook", &R::enableFacebook),
            engine::JsonField("facebookAppId", &R::facebookAppId),
            engine::JsonField("enableFirebaseAndroid", &R::enableFirebaseAndroid),
            engine::JsonField("enableFirebaseIOS", &R::enableFirebaseIOS),
            engine::JsonField("enableAdjust", &R::enableAdjust),
            engine::JsonField("adjustIosAppToken", &R::adjustIosAppToken),
            engine::JsonField("adjustAndroidAppToken", &R::adjustAndroidAppToken),
            engine::JsonField("adjustEnvironment", &R::adjustEnvironment),
            engine::JsonField("adjustLogLevel", &R::adjustLogLevel),
            engine::JsonField("adjustSigSdkFile", &R::adjustSigSdkFile),
            engine::JsonField("maxWaitForInstallParameters", &R::maxWaitForInstallParameters),
            engine::JsonField("simulateDelayForInstallParameters", &R::simulateDelayForInstallParameters));
    }
};

}  // namespace OrvModules::Analytics

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/io/JsonRecord.h"

// Where the level downloader asks and who it says it is. Nothing of it is built in: the developer supplies a
// settings file (FileName in the app's data folder). The credential is the Base64 form of "user:password" for
// HTTP Basic authorisation; it only ever goes into the request header, never into the log.
struct LevelDownloadSettings {
    static constexpr std::string_view FileName = "LevelDownloadSettings.json";
    static constexpr std::string_view RepositoryPath = "tide-pop-levels/src/master/";

    // The API endpoint's base address, such as "https://api.example.org".
    std::string _apiEndpoint;
    std::string _ownerAccount;
    std::string _credential;
    // Per request; a request still open after this gives up with a network error.
    int _timeoutSeconds = 20;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("_apiEndpoint", &LevelDownloadSettings::_apiEndpoint),
                               engine::JsonField("_ownerAccount", &LevelDownloadSettings::_ownerAccount),
                               engine::JsonField("_credential", &LevelDownloadSettings::_credential),
                               engine::JsonField("_timeoutSeconds", &LevelDownloadSettings::_timeoutSeconds));
    }

    // The settings file of that folder; empty settings (and a logged error when the file is damaged) when
    // there is none to use.
    static LevelDownloadSettings Load(const std::filesystem::path& folder);

    // What is missing before a level download can be asked for ("" when nothing is).
    std::string Missing() const;
    // Why a download must not be asked for with these settings ("" when it may): something missing, or a
    // credential that would cross the network in clear text (plain http to any host but this machine).
    std::string Problem() const;
    // The address of one level file of the repository; the file name is percent-encoded.
    std::string FileUrl(std::string_view fileName) const;
    std::string AuthorizationHeader() const { return "Basic " + _credential; }
};

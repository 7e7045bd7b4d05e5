#include "tools/LevelDownloadSettings.h"

#include <exception>

#include "engine/io/Files.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Debug.h"

LevelDownloadSettings LevelDownloadSettings::Load(const std::filesystem::path& folder) {
    LevelDownloadSettings settings;
    const std::filesystem::path path = folder / FileName;
    try {
        if (!engine::Files::Exists(path)) return settings;
        engine::JsonRecord::ReadText(engine::Files::ReadText(path), settings);
    } catch (const std::exception& error) {
        engine::Debug::LogError("The level download settings \"" + path.string() +
                                "\" cannot be read: " + error.what());
        return LevelDownloadSettings{};
    }
    return settings;
}

std::string LevelDownloadSettings::Missing() const {
    std::string missing;
    const auto note = [&missing](bool absent, const char* what) {
        if (!absent) return;
        if (!missing.empty()) missing += ", ";
        missing += what;
    };
    note(_apiEndpoint.empty(), "the API endpoint");
    note(_ownerAccount.empty(), "the owner account");
    note(_credential.empty(), "the credential");
    return missing;
}

std::string LevelDownloadSettings::FileUrl(std::string_view fileName) const {
    std::string base = _apiEndpoint;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/2.0/repositories/" + engine::HttpRequest::UrlEncode(_ownerAccount) + "/" +
           std::string(RepositoryPath) + engine::HttpRequest::UrlEncode(fileName);
}

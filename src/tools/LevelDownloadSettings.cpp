/*
 * Reads the download settings from JSON, judges whether they may be used and builds the addresses
 * of level files. Problem is the gate: it reports what Missing finds first, then lets https
 * through for any host and plain http for a loopback host alone. FileUrl checks nothing itself, so
 * a caller needs an empty answer from Problem beforehand.
 */
#include "tools/LevelDownloadSettings.h"

#include <algorithm>
#include <cctype>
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
        // A fresh object, so that no field filled in before the failure gets out.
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

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned char step.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The host of an address "scheme://host[:port]/...", lower case, without brackets.
std::string HostOf(const std::string& url) {
    const std::size_t start = url.find("://");
    if (start == std::string::npos) return {};
    std::string authority = url.substr(start + 3, url.find_first_of("/?#", start + 3) - (start + 3));
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority.front() == '[')
        return Lower(authority.substr(1, authority.find(']') - 1));
    return Lower(authority.substr(0, authority.find(':')));
}

// "localhost", "::1" or an IPv4 address of 127.0.0.0/8 written as four numbers.
bool IsLoopback(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    int parts = 0;
    std::size_t start = 0;
    while (start <= host.size()) {
        const std::size_t dot = std::min(host.find('.', start), host.size());
        const std::string part = host.substr(start, dot - start);
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        if (parts == 0 && part != "127") return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 4;
}

}  // namespace

std::string LevelDownloadSettings::Problem() const {
    const std::string missing = Missing();
    if (!missing.empty()) return "the settings lack " + missing;
    const std::string endpoint = Lower(_apiEndpoint);
    if (endpoint.rfind("https://", 0) == 0) return {};
    const std::string host = HostOf(endpoint);
    if (endpoint.rfind("http://", 0) == 0 && IsLoopback(host)) return {};
    if (endpoint.rfind("http://", 0) == 0) {
        return "the credential would cross the network in clear text over plain http to " + host +
               "; use an https endpoint";
    }
    return "the API endpoint \"" + _apiEndpoint + "\" is not an http or https address";
}

std::string LevelDownloadSettings::FileUrl(std::string_view fileName) const {
    // Trailing slashes go because the path added below starts with one. RepositoryPath is added
    // unencoded to keep its slashes as separators.
    std::string base = _apiEndpoint;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/2.0/repositories/" + engine::HttpRequest::UrlEncode(_ownerAccount) + "/" +
           std::string(RepositoryPath) + engine::HttpRequest::UrlEncode(fileName);
}

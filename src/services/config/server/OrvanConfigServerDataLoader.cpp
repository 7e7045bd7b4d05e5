/*
 * Runs the configuration load from log-in to hand-over. SetUp stores the parser and reads the
 * cached version, the log-in controller reports client id and data version, and OnLogin then uses
 * the cache or starts a download. Failures of log-in and download meet in LoadFallback, which
 * tries the cached and then the built-in document. Whatever the source, the text goes through the
 * one parser, which calls the caller's action.
 */
#include "services/config/server/OrvanConfigServerDataLoader.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/net/HttpRequest.h"
#include "services/common/Redaction.h"
#include "services/config/GameConfigDebug.h"
#include "services/config/server/WebRequestHelper.h"

namespace OrvModules::GameConfiguration {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::PlayerPrefs;

// Worked out on each call, so a change of the selected server type applies to the next download.
std::string OrvanConfigServerDataLoader::BaseUrl() const {
    return m_configServerSettings->GetServerUrl(m_configServerSettings->selectedServerType);
}

// Must run before any load: OnLogin compares with the version read here, and each source needs the
// parser.
void OrvanConfigServerDataLoader::SetUp(std::shared_ptr<IGenericServerDataParser> parser) {
    m_cachedDataVersion = PlayerPrefs::GetString(DATA_VERSION_KEY);
    m_dataParser = std::move(parser);
}

void OrvanConfigServerDataLoader::LoginToOrvanServer() {
    // The member keeps the controller alive during the log-in, because its requests hold it only
    // weakly. A second load replaces it, and answers still due to the old one are then dropped.
    m_loginController = std::make_shared<OrvanConfigServerLoginController>();
    // The controller stores these actions and the loader owns the controller, so a strong pointer
    // here would form a cycle and neither would be freed.
    const std::weak_ptr<OrvanConfigServerDataLoader> self = weak_from_this();
    m_loginController->Initialize(
        m_configServerSettings,
        [self](const std::string& clientId, const std::string& dataVersion) {
            if (auto loader = self.lock()) loader->OnLogin(clientId, dataVersion);
        },
        [self](long code, const std::string& message) {
            if (auto loader = self.lock()) loader->OnLoginError(code, message);
        });
}

void OrvanConfigServerDataLoader::OnLogin(const std::string& clientId, const std::string& dataVersion) {
    m_clientId = clientId;
    m_dataVersion = dataVersion;
    // With "7" both cached and reported, the stored document is used and no download starts. A
    // different version, or no document that can be read, leads to DownloadConfig.
    if (m_dataVersion == m_cachedDataVersion && LoadCachedData()) return;
    DownloadConfig();
}

void OrvanConfigServerDataLoader::OnLoginError(long code, const std::string& message) {
    LoadFallback("Login Error: " + std::to_string(code) + " :: " + message);
}

void OrvanConfigServerDataLoader::DownloadConfig() {
    GameConfigDebug::Log("DownloadConfig");
    const std::string query = OrvanConfigServerLoginController::ConfigQuery(
        m_configServerSettings->selectedServerAppId, m_dataVersion);
    const std::string url = BaseUrl() + query + "&coordinate.clientId=" + HttpRequest::UrlEncode(m_clientId);
    // The same address with the client id redacted; this is the one given to the log and to the
    // request helper as text.
    const std::string shownUrl = BaseUrl() + query + "&coordinate.clientId=" + services::Redact(m_clientId);
    const std::weak_ptr<OrvanConfigServerDataLoader> self = weak_from_this();
    // Copied for the answer, so the version stored later is the one this request asked for, even
    // if another log-in has changed m_dataVersion meanwhile.
    const std::string dataVersion = m_dataVersion;
    // Bounded like the log-in requests: a server that never answers falls back instead of waiting forever.
    HttpRequest request = HttpRequest::Get(url);
    request.SetTimeout(m_configServerSettings->requestTimeout);
    WebRequestHelper::StartWebRequest(
        std::move(request),
        [self, shownUrl, dataVersion](const HttpResponse& response) {
            // Holds the loader until the answer is handled; if it is already gone, the answer is
            // ignored.
            auto loader = self.lock();
            if (loader == nullptr) return;
            if (!response.Succeeded()) {
                std::string reason = OrvanConfigServerLoginController::FailureReason(response);
                if (response.isNetworkError || response.isHttpError) reason += " :: url: " + shownUrl;
                loader->LoadFallback("Couldn't load game config from server: erroCorde = " +
                                     std::to_string(response.responseCode) + " :: " + reason);
                return;
            }
            const std::string document = response.Text();
            // Only a document that reads is kept: a damaged answer must not replace a good cache.
            if (!loader->m_dataParser->ParseAndReport(document)) {
                loader->LoadFallback("Couldn't load game config from server: the document cannot be read");
                return;
            }
            // Document and version are written together, after the parser has accepted the text,
            // so that the stored version describes the document beside it.
            PlayerPrefs::SetString(GAME_CONFIG_KEY, document);
            PlayerPrefs::SetString(DATA_VERSION_KEY, dataVersion);
            PlayerPrefs::Save();
            GameConfigDebug::Log("Returning Ovran server config");
        },
        shownUrl);
}

// The event is raised only when both the cached and the built-in document fail, as LoadCachedData
// goes on to the built-in one itself.
void OrvanConfigServerDataLoader::LoadFallback(const std::string& error) {
    GameConfigDebug::LogError(error);
    if (!LoadCachedData()) OnConfigDataLoadError.Raise();
}

bool OrvanConfigServerDataLoader::LoadCachedData() {
    if (!PlayerPrefs::HasKey(GAME_CONFIG_KEY)) return LoadDefaultData();
    GameConfigDebug::Log("Returning Cached config");
    if (m_dataParser->ParseAndReport(PlayerPrefs::GetString(GAME_CONFIG_KEY))) return true;
    // Reached when the stored text cannot be parsed; the parser has logged that and has not called
    // the action.
    return LoadDefaultData();
}

bool OrvanConfigServerDataLoader::LoadDefaultData() {
    // Uses m_configName without a variant suffix: "Configs/GameConfig" with the defaults.
    const std::string path = m_fileSettings->GetResourcePath(m_fileSettings->m_configName);
    const std::optional<std::string> text = engine::Resources::TryLoadText(path);
    if (!text) {
        GameConfigDebug::LogError("Couldn't find '" + path + "' file on a Resource folder");
        return false;
    }
    GameConfigDebug::Log("Returning Default config");
    return m_dataParser->ParseAndReport(*text);
}

// Removes both keys, since a version left without its document would describe nothing. The copy in
// m_cachedDataVersion stays until the next SetUp.
void OrvanConfigServerDataLoader::ClearConfigCache() {
    PlayerPrefs::DeleteKey(GAME_CONFIG_KEY);
    PlayerPrefs::DeleteKey(DATA_VERSION_KEY);
    PlayerPrefs::Save();
}

void OrvanConfigServerDataLoader::ClearUserCache() {
    // Clearing may come before any log-in, so a controller is made on demand; it needs no
    // Initialize for this.
    if (m_loginController == nullptr)
        m_loginController = std::make_shared<OrvanConfigServerLoginController>();
    m_loginController->ClearUserCache();
}

bool OrvanConfigServerDataLoader::IsValid(std::vector<std::string>& messages) const {
    messages.clear();
    // Receives the settings' own messages, which are not passed on; the caller gets one summary
    // for each invalid part.
    std::vector<std::string> inner;
    if (m_configServerSettings == nullptr || !m_configServerSettings->IsValid(inner)) {
        messages.emplace_back("Invalid Config Server Settings");
    }
    if (m_fileSettings == nullptr || !m_fileSettings->IsValid(inner))
        messages.emplace_back("Invalid File settings");
    return messages.empty();
}

}  // namespace OrvModules::GameConfiguration

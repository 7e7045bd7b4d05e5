#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "services/config/ADataLoader.h"
#include "services/config/GeneratedFileSettings.h"
#include "services/config/JsonDataParser.h"
#include "services/config/server/OrvanConfigServerLoginController.h"
#include "services/config/server/OrvanConfigServerSettings.h"

namespace OrvModules::GameConfiguration {

// Fetches the configuration document from the publisher's configuration server: logs in (client id, data
// version), downloads the document of a new data version and caches document and version; falls back to
// the cached document, then to the built-in one ("Configs/GameConfig"), when the server cannot give one.
// The document arrives through the caller's action, in a later frame; OnConfigDataLoadError is raised when
// nothing could be loaded. Made as an asset, through std::make_shared (its requests hold it weakly).
class OrvanConfigServerDataLoader : public ADataLoader,
                                    public std::enable_shared_from_this<OrvanConfigServerDataLoader> {
public:
    static constexpr const char* DATA_VERSION_KEY = "ORVAN_CACHED_DATA_VERSION";
    // The trailing blank is part of the key.
    static constexpr const char* GAME_CONFIG_KEY = "ORVAN_CACHED_GAME_CONFIG ";

    std::shared_ptr<OrvanConfigServerSettings> m_configServerSettings =
        std::make_shared<OrvanConfigServerSettings>();
    std::shared_ptr<GeneratedFileSettings> m_fileSettings = std::make_shared<GeneratedFileSettings>();
    Event<> OnConfigDataLoadError;

    template <class T>
    void LoadAsync(std::function<void(std::shared_ptr<T>)> action) {
        SetUp(std::make_shared<JsonDataParser<T>>(std::move(action), tracker()));
        LoginToOrvanServer();
    }
    template <class T>
    void LoadCachedDataAsync(std::function<void(std::shared_ptr<T>)> action) {
        SetUp(std::make_shared<JsonDataParser<T>>(std::move(action), tracker()));
        if (!LoadCachedData()) OnConfigDataLoadError.Raise();
    }
    template <class T>
    void LoadDefaultDataAsync(std::function<void(std::shared_ptr<T>)> action) {
        SetUp(std::make_shared<JsonDataParser<T>>(std::move(action), tracker()));
        if (!LoadDefaultData()) OnConfigDataLoadError.Raise();
    }

    void ClearConfigCache();
    void ClearUserCache();

    bool IsValid(std::vector<std::string>& messages) const override;

    const std::string& clientId() const { return m_clientId; }
    const std::string& dataVersion() const { return m_dataVersion; }

private:
    void SetUp(std::shared_ptr<IGenericServerDataParser> parser);
    void LoginToOrvanServer();
    void OnLogin(const std::string& clientId, const std::string& dataVersion);
    void OnLoginError(long code, const std::string& message);
    void DownloadConfig();
    // Logs, then falls back to the cached or built-in document.
    void LoadFallback(const std::string& error);
    // Each true when a document was handed to the caller.
    bool LoadCachedData();
    bool LoadDefaultData();
    std::string BaseUrl() const;

    std::string m_clientId;
    std::string m_dataVersion;
    std::string m_cachedDataVersion;
    std::shared_ptr<OrvanConfigServerLoginController> m_loginController;
    std::shared_ptr<IGenericServerDataParser> m_dataParser;
};

}  // namespace OrvModules::GameConfiguration

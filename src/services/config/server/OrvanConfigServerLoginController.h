#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "services/config/server/OrvanConfigServerSettings.h"

namespace OrvModules::GameConfiguration {

// Logs in to the configuration server: the installation's client id (asked once, then kept) and the data
// version that applies to this application version.
class OrvanConfigServerLoginController
    : public std::enable_shared_from_this<OrvanConfigServerLoginController> {
public:
    static constexpr const char* CLIENT_ID_KEY = "ORVAN_CACHED_CLIENT_ID";
    static constexpr std::size_t MaxClientIdLength = 128;

    using LoginAction = std::function<void(const std::string& clientId, const std::string& dataVersion)>;
    using ErrorAction = std::function<void(long code, const std::string& message)>;

    std::string clientId;
    std::string dataVersion;

    // Keeps the three and starts the log-in; the outcome arrives through one of the actions, in a later
    // frame.
    void Initialize(std::shared_ptr<const OrvanConfigServerSettings> settings, LoginAction onLogin,
                    ErrorAction onError);
    void ClearUserCache();

    // The reason of a failed request: "NetworkError: ", "HttpError: " or the neither-nor text, then its
    // error.
    static std::string FailureReason(const engine::HttpResponse& response);
    // "coordinate.appId=..&protocolVersion=2.0&coordinate.appVersion=..&coordinate.dataVersion=..", every
    // value encoded so no answer of the server can change the query.
    static std::string ConfigQuery(const std::string& appId, const std::string& dataVersion);
    // A client id the server may hand out: 1 to MaxClientIdLength letters, digits and "-._~" (it goes into
    // every later query and into the log, so nothing else is kept).
    static bool IsValidClientId(const std::string& id);

private:
    // Sends with the settings' time-out; success goes to onSuccess with the answer's text, failure to
    // OnLoginError.
    void Send(engine::HttpRequest request,
              void (OrvanConfigServerLoginController::*onSuccess)(const std::string&));
    void GetClientId();
    void OnCreatedClientId(const std::string& created);
    // Asks for the data version next.
    void OnClientId(const std::string& id);
    void OnDataVersion(const std::string& version);

    std::shared_ptr<const OrvanConfigServerSettings> m_settings;
    LoginAction OnLogin;
    ErrorAction OnLoginError;
    // The code of the answer being handled, for an answer that succeeded but cannot be used.
    long _lastResponseCode = 0;
};

}  // namespace OrvModules::GameConfiguration

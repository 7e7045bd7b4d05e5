/*
 * Performs the log-in as a chain of requests, each answer starting the next step. GetClientId
 * takes the stored id or asks the server for one, OnClientId then requests the data version, and
 * OnDataVersion reports both through OnLogin. Send is the common path for the requests and turns a
 * failed one into OnLoginError, which ends the chain. Initialize must come first, as the steps use
 * its settings and actions.
 */
#include "services/config/server/OrvanConfigServerLoginController.h"

#include <algorithm>

#include "engine/io/PlayerPrefs.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Application.h"
#include "services/common/Redaction.h"
#include "services/config/GameConfigDebug.h"
#include "services/config/server/WebRequestHelper.h"

namespace OrvModules::GameConfiguration {

using engine::HttpRequest;
using engine::HttpResponse;

std::string OrvanConfigServerLoginController::FailureReason(const HttpResponse& response) {
    // The network flag is tested first, so a response with both flags set is reported as a network
    // error.
    if (response.isNetworkError) return "NetworkError: " + response.error;
    if (response.isHttpError) return "HttpError: " + response.error;
    return "Download didn't succeed, but also didn't failed correctly: " + response.error;
}

std::string OrvanConfigServerLoginController::ConfigQuery(const std::string& appId,
                                                          const std::string& dataVersion) {
    // Begins with the path and its question mark: callers put the server's address in front and
    // may append further "&" parameters, as the loader does with the client id.
    return "/config?coordinate.appId=" + HttpRequest::UrlEncode(appId) +
           "&protocolVersion=2.0&coordinate.appVersion=" +
           HttpRequest::UrlEncode(engine::Application::Version()) +
           "&coordinate.dataVersion=" + HttpRequest::UrlEncode(dataVersion);
}

bool OrvanConfigServerLoginController::IsValidClientId(const std::string& id) {
    // 128 characters pass, 129 do not.
    if (id.empty() || id.size() > MaxClientIdLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        // Plain ASCII ranges keep the result independent of the locale. An id followed by a line
        // break is refused as well.
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        return alnum || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

void OrvanConfigServerLoginController::Initialize(std::shared_ptr<const OrvanConfigServerSettings> settings,
                                                  LoginAction onLogin, ErrorAction onError) {
    // Stored before GetClientId, which may send a request at once and needs the settings for it.
    m_settings = std::move(settings);
    OnLogin = std::move(onLogin);
    OnLoginError = std::move(onError);
    GetClientId();
}

void OrvanConfigServerLoginController::ClearUserCache() {
    engine::PlayerPrefs::DeleteKey(CLIENT_ID_KEY);
}

void OrvanConfigServerLoginController::Send(
    HttpRequest request, void (OrvanConfigServerLoginController::*onSuccess)(const std::string&)) {
    request.SetTimeout(m_settings->requestTimeout);
    // A pending request does not keep the controller alive: once its owner lets go, the answer is
    // dropped and neither action is called.
    const std::weak_ptr<OrvanConfigServerLoginController> self = weak_from_this();
    WebRequestHelper::StartWebRequest(std::move(request), [self, onSuccess](const HttpResponse& response) {
        auto controller = self.lock();
        if (controller == nullptr) return;
        if (response.Succeeded()) {
            // Set before the handler runs, because OnCreatedClientId reports this code when it
            // refuses the answer's text.
            controller->_lastResponseCode = response.responseCode;
            ((*controller).*onSuccess)(response.Text());
        } else if (controller->OnLoginError) {
            controller->OnLoginError(response.responseCode, FailureReason(response));
        }
    });
}

void OrvanConfigServerLoginController::GetClientId() {
    const std::string stored = engine::PlayerPrefs::GetString(CLIENT_ID_KEY);
    // A stored id skips the request for a new one, but must pass the same check as an id from the
    // server.
    if (IsValidClientId(stored)) {
        OnClientId(stored);
        return;
    }
    if (!stored.empty()) {
        // Only the length is logged, not the id itself.
        GameConfigDebug::LogError("The cached client id is not valid (" + std::to_string(stored.size()) +
                                  " characters): asking for a new one");
        engine::PlayerPrefs::DeleteKey(CLIENT_ID_KEY);
    }
    GameConfigDebug::Log("CreateClientId");
    Send(HttpRequest::PostForm(m_settings->GetServerUrl(m_settings->selectedServerType) + "/clientId",
                               {{"appId", m_settings->selectedServerAppId}}),
         &OrvanConfigServerLoginController::OnCreatedClientId);
}

void OrvanConfigServerLoginController::OnCreatedClientId(const std::string& created) {
    // The request succeeded but its text is no usable id. Nothing is stored, so the next log-in
    // asks again.
    if (!IsValidClientId(created)) {
        if (OnLoginError) {
            OnLoginError(_lastResponseCode, "the server's client id is not valid (" +
                                                std::to_string(created.size()) + " characters)");
        }
        return;
    }
    engine::PlayerPrefs::SetString(CLIENT_ID_KEY, created);
    OnClientId(created);
}

void OrvanConfigServerLoginController::OnClientId(const std::string& id) {
    clientId = id;
    GameConfigDebug::Log("Client id: " + services::Redact(clientId));
    GameConfigDebug::Log("DownloadConfigVersion");
    // Uses the same query as the later download, with "0.0.0" as the data version and no client
    // id; the answer's text is taken as the data version.
    Send(HttpRequest::Get(m_settings->GetServerUrl(m_settings->selectedServerType) +
                          ConfigQuery(m_settings->selectedServerAppId, "0.0.0")),
         &OrvanConfigServerLoginController::OnDataVersion);
}

void OrvanConfigServerLoginController::OnDataVersion(const std::string& version) {
    // Kept exactly as received; ConfigQuery encodes it when the loader puts it into the download
    // address.
    dataVersion = version;
    if (OnLogin) OnLogin(clientId, dataVersion);
}

}  // namespace OrvModules::GameConfiguration

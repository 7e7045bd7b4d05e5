/*
 * Sends one GET and logs how it ended. DownloadLevels checks the address and starts the coroutine,
 * which waits for the end of the frame, sends the request and then waits until it is done before
 * reading the response.
 */
#include "tools/LevelFilesUpdater.h"

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Debug.h"

using engine::Debug;

void LevelFilesUpdater::DownloadLevels() {
    Debug::Log(" Download Started ");
    if (_downloadSource.empty()) {
        Debug::LogError("No download address is set for the level files");
        return;
    }
    StartCoroutine(Download(_downloadSource));
}

// The address is taken by value so that the coroutine owns it across its waits.
engine::Routine LevelFilesUpdater::Download(std::string url) {
    co_await engine::WaitForEndOfFrame();
    const std::shared_ptr<engine::HttpOperation> operation =
        engine::HttpClient::Current().Send(engine::HttpRequest::Get(url));
    // The wait can use a bare pointer because operation, kept in the coroutine, holds the request
    // alive.
    const engine::HttpOperation* sent = operation.get();
    co_await engine::WaitUntil([sent] { return sent->IsDone(); });
    const engine::HttpResponse& response = sent->Response();
    constexpr const char* ErrorLine =
        " -------------------------------------- ERROR -------------------------------------- ";
    if (response.isNetworkError) {
        Debug::LogError(ErrorLine);
        Debug::LogError("isNetworkError");
        Debug::LogError("True");
    }
    if (response.isHttpError) {
        Debug::LogError(ErrorLine);
        Debug::LogError("isHttpError");
        Debug::LogError("True");
    }
    if (!response.Succeeded()) co_return;
    Debug::Log("Download succeed");
    Debug::Log("requestHandler: GET " + url + " -> " + std::to_string(response.responseCode));
    Debug::Log(response.Text());
}

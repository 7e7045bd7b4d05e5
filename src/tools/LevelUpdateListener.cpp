/*
 * Runs the download of a level range as cooperating coroutines. UpdateLevels checks the request,
 * sizes three parallel vectors and starts the workers and a monitor. Workers claim indices through
 * _nextToAsk, and Download fills the flag, text and request at its index. The monitor counts the
 * flags and calls Finish, which writes the arrived texts through AssignDownloaded, aborts open
 * requests and stops all coroutines. Since indices stay in use across waits, the vectors must keep
 * their size while a worker can still resume.
 */
#include "tools/LevelUpdateListener.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "core/banks/JSONBank.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/ui/UILabel.h"
#include "level/LevelData.h"
#include "level/ObjectsStorage.h"
#include "tools/DownloadedLevelWriter.h"

using engine::Debug;

namespace {

constexpr const char* ErrorLine = "----------------    ERROR    ----------------";

// Level texts go into the log by their size only: a body can be megabytes.
std::string SizeText(const std::string& text) {
    return "(" + std::to_string(text.size()) + " bytes)";
}

void SetButtonShown(engine::GameObject* button, bool shown) {
    if (button != nullptr) button->SetActive(shown);
}

}  // namespace

void LevelUpdateListener::UpdateLevels(engine::GameObject* btn) {
    if (_running) {
        Refuse("A level download is already running; wait for it to end");
        return;
    }
    const std::string problem = _settings.Problem();
    if (!problem.empty()) {
        Refuse("The level download cannot start: " + problem);
        return;
    }
    const std::string range =
        "the range " + std::to_string(_downloadFrom) + " to " + std::to_string(_downloadUntil);
    // In 64 bits: the difference of two ints need not fit in one.
    const std::int64_t count = std::int64_t{_downloadUntil} - std::int64_t{_downloadFrom};
    if (count < 0) {
        Refuse("The level download cannot start: " + range + " runs backwards");
        return;
    }
    // An empty range passes whatever its start: 0 to 0 starts no worker, and the monitor finishes
    // at its first look.
    if (count > 0 && _downloadFrom < 1) {
        Refuse("The level download cannot start: " + range + " starts below level 1");
        return;
    }
    // The end is excluded, so 1 to 1001 holds 1000 levels and passes, while 1 to 1002 is refused.
    if (count > MaxLevelsPerRun) {
        Refuse("The level download cannot start: " + range + " holds more than " +
               std::to_string(MaxLevelsPerRun) + " levels");
        return;
    }
    // All refusals are behind this point; from here on the state of the last run is replaced.
    _downloadBtn = btn;
    SetButtonShown(btn, false);
    _downloadSeconds = 0;
    _running = true;
    Debug::Log(" Start level updating ");
    ShowStatus("Downloading " + std::to_string(count) + " levels");

    const auto size = static_cast<std::size_t>(count);
    _flags.assign(size, {});
    _texts.assign(size, {});
    _requests.assign(size, nullptr);
    ShowCount(0);
    // A range of 5 to 8 gives the indices 0, 1 and 2 the levels 5, 6 and 7.
    for (std::size_t i = 0; i < size; ++i) _flags[i] = {false, _downloadFrom + static_cast<int>(i)};
    _nextToAsk = 0;
    // Three levels get three workers, ten get four.
    for (std::size_t worker = 0; worker < std::min<std::size_t>(size, MaxRequestsInFlight); ++worker) {
        StartCoroutine(DownloadWorker());
    }
    StartCoroutine(Monitor());
}

void LevelUpdateListener::Refuse(const std::string& reason) {
    Debug::LogError(reason);
    ShowStatus(reason);
}

void LevelUpdateListener::ShowStatus(const std::string& status) {
    if (engine::UILabel* label = _statusText.Get()) label->SetText(status);
}

int LevelUpdateListener::RequestsInFlight() const {
    // Empty slots belong to files not yet asked for.
    return static_cast<int>(std::count_if(_requests.begin(), _requests.end(),
                                          [](const auto& request) { return request && !request->IsDone(); }));
}

engine::Routine LevelUpdateListener::DownloadWorker() {
    while (_nextToAsk < _flags.size()) {
        // Claimed with no wait between the test and the increment, so two workers never take the
        // same file.
        const std::size_t index = _nextToAsk++;
        engine::Routine download = Download(index);
        co_await download;
    }
}

engine::Routine LevelUpdateListener::Download(std::size_t index) {
    const std::string fileName = "Level " + std::to_string(_flags[index].LevelNum) + ".json";
    _texts[index].clear();
    engine::HttpRequest request = engine::HttpRequest::Get(_settings.FileUrl(fileName));
    request.SetRequestHeader("Authorization", _settings.AuthorizationHeader());
    // A zero or negative setting still allows one second.
    request.SetTimeout(std::max(1, _settings._timeoutSeconds));
    request.maxBodyBytes = MaxLevelFileBytes;
    // Kept in the vector so that Finish can abort it; this also holds the operation alive for the
    // bare pointer used below.
    _requests[index] = engine::HttpClient::Current().Send(std::move(request));
    const engine::HttpOperation* sent = _requests[index].get();
    co_await engine::WaitUntil([sent] { return sent->IsDone(); });

    const engine::HttpResponse& response = sent->Response();
    if (response.isNetworkError) {
        Debug::LogError(ErrorLine);
        Debug::LogError("    NetworkError    ");
        Debug::LogError("True");
    }
    if (response.isHttpError) {
        Debug::LogError(ErrorLine);
        Debug::LogError("    HttpError    ");
        Debug::LogError("True");
    }
    // The flag stays false and the file is not asked for again, so one failure keeps the run going
    // until the allowed seconds are over.
    if (!response.Succeeded()) {
        Debug::LogError(" Download failed ");
        Debug::LogError(fileName + ": " + response.error);
        co_return;
    }
    // No wait separates flag and text, so the monitor cannot see one without the other.
    _flags[index].DownloadReady = true;
    _texts[index] = response.Text();
    Debug::Log("-----     Downloaded level: " + fileName + " (" + std::to_string(_texts[index].size()) +
               " bytes)");
}

engine::Routine LevelUpdateListener::Monitor() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        ++_downloadSeconds;
        const auto ready = std::count_if(_flags.begin(), _flags.end(),
                                         [](const FileDownloadedFlag& flag) { return flag.DownloadReady; });
        ShowCount(static_cast<int>(ready));
        // With 20 seconds allowed, the twentieth look finishes the run even if files are still
        // open.
        if (static_cast<std::size_t>(ready) == _flags.size() || _downloadSeconds >= _downloadSecondsAllowed) {
            Finish();
            co_return;
        }
    }
}

void LevelUpdateListener::ShowCount(int count) {
    if (engine::UILabel* label = _downloadedFileNumInfoText.Get()) label->SetText(std::to_string(count));
}

void LevelUpdateListener::Finish() {
    const int written = AssignDownloaded();
    ShowStatus("Wrote " + std::to_string(written) + " of " + std::to_string(_flags.size()) + " levels");
    SetButtonShown(_downloadBtn.Get(), true);
    for (const auto& request : _requests) {
        if (request && !request->IsDone()) request->Abort();
    }
    // Waiting downloads still hold bare pointers to these operations, so StopAllCoroutines must
    // follow before any of them can resume.
    _requests.clear();
    _running = false;
    // Ends this monitor too, so nothing of the run goes on.
    StopAllCoroutines();
}

int LevelUpdateListener::AssignDownloaded() {
    int written = 0;
    JSONBank* bank = _levelBank.Get();
    if (bank == nullptr) {
        if (LevelData* data = LevelData::Instance()) bank = data->JSONBank();
    }
    std::shared_ptr<const PlayableObjectPrefabHolder> catalogue = _catalogue;
    for (std::size_t i = 0; i < _flags.size(); ++i) {
        if (!_flags[i].DownloadReady) continue;
        const int level = _flags[i].LevelNum;
        // Caught per level, so one bad text does not stop the rest; without a bank each arrived
        // level logs an error and none is written.
        try {
            if (bank == nullptr) throw std::runtime_error("there is no level bank");
            // Looked up at the first arrived level and reused for the later ones.
            if (!catalogue) catalogue = ObjectsStorage::RequireCatalogue();
            const DownloadedLevelWriter writer(
                *bank, _resourcesRoot.empty() ? engine::Application::ResourcesPath() : _resourcesRoot,
                catalogue);
            Debug::Log("\t Start writing Level " + std::to_string(level) +
                       "\t path: " + writer.TargetFile(level).string() + "\n" + SizeText(_texts[i]));
            writer.Write(level, _texts[i]);
            ++written;
            Debug::Log(" Level " + std::to_string(level) + "\t Download succeed ");
            const std::string* current = bank->LevelText(level);
            bank->Refresh(bank->ObjectsGuid);
            Debug::Log("\t current file: \n " + SizeText(current != nullptr ? *current : std::string()));
        } catch (const std::exception& error) {
            Debug::LogError(std::string("File Write Error\n") + error.what());
        }
    }
    return written;
}

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "tools/LevelDownloadSettings.h"

namespace engine {
class HttpOperation;
class UILabel;
}  // namespace engine

class BtnEvenetHolderLevelDownloadSrc;
class JSONBank;
class PlayableObjectPrefabHolder;

// Downloads the level files of a range of numbers from the level repository, a few at a time, and writes
// each that arrived (and is a valid level) over the file the level bank stores for it. A monitor looks once
// a second; when all have arrived or the allowed seconds are over it writes what it has, shows the download
// button again and abandons the rest. Everything is reported in the log (sizes, never bodies or the
// credential); why a run cannot start, and how it ended, also shows in the status label.
class LevelUpdateListener : public engine::Component {
public:
    struct FileDownloadedFlag {
        bool DownloadReady = false;
        int LevelNum = 0;
    };

    void SetDownloadFrom(int from) { _downloadFrom = from; }
    void SetDownloadUntil(int until) { _downloadUntil = until; }
    static constexpr int MaxLevelsPerRun = 1000;
    static constexpr int MaxRequestsInFlight = 4;
    // No level file comes near this; a larger answer is cut off as failed.
    static constexpr std::size_t MaxLevelFileBytes = 4u * 1024u * 1024u;

    // Starts a download run of levels from (included) to until (excluded), hiding btn while it lasts. A range
    // that runs backwards, starts below level 1 or holds more than MaxLevelsPerRun levels, settings that are
    // missing or unsafe, or a run already going are refused, before anything changes, with an error in the
    // log and the status label.
    void UpdateLevels(engine::GameObject* btn);

    bool IsRunning() const { return _running; }
    const std::vector<FileDownloadedFlag>& Flags() const { return _flags; }
    int DownloadSeconds() const { return _downloadSeconds; }
    int RequestsInFlight() const;

    // Editor-set.
    std::shared_ptr<BtnEvenetHolderLevelDownloadSrc> _btnEventHolder;
    engine::Ref<engine::UILabel> _downloadedFileNumInfoText;
    engine::Ref<engine::UILabel> _statusText;
    int _downloadFrom = 0;
    int _downloadUntil = 0;
    int _downloadSecondsAllowed = 20;
    LevelDownloadSettings _settings;
    // The bank whose paths are written; LevelData's bank when unset.
    engine::Ref<JSONBank> _levelBank;
    // The catalogue the texts are checked against; ObjectsStorage's when unset.
    std::shared_ptr<const PlayableObjectPrefabHolder> _catalogue;
    // The resources folder the bank's paths lie in; the application's when unset.
    std::filesystem::path _resourcesRoot;

private:
    // One of the MaxRequestsInFlight workers: downloads the next file not yet asked for until none is left.
    engine::Routine DownloadWorker();
    engine::Routine Download(std::size_t index);
    void Refuse(const std::string& reason);
    void ShowStatus(const std::string& status);
    engine::Routine Monitor();
    void ShowCount(int count);
    void Finish();
    // Writes the files that arrived; how many were written.
    int AssignDownloaded();

    int _downloadSeconds = 0;
    bool _running = false;
    engine::Ref<engine::GameObject> _downloadBtn;
    std::vector<FileDownloadedFlag> _flags;
    std::vector<std::string> _texts;
    std::vector<std::shared_ptr<engine::HttpOperation>> _requests;
    std::size_t _nextToAsk = 0;
};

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

// Downloads the level files of a range of numbers from the level repository, all at once, and writes each
// that arrived (and is a valid level) over the file the level bank stores for it. A monitor looks once a
// second; when all have arrived or the allowed seconds are over it writes what it has, shows the download
// button again and abandons the rest. Everything is reported in the log, the credential excepted.
class LevelUpdateListener : public engine::Component {
public:
    struct FileDownloadedFlag {
        bool DownloadReady = false;
        int LevelNum = 0;
    };

    void SetDownloadFrom(int from) { _downloadFrom = from; }
    void SetDownloadUntil(int until) { _downloadUntil = until; }
    // Starts a download run of levels from (included) to until (excluded), hiding btn while it lasts. A range
    // that runs backwards, missing settings or a run already going are refused with a logged error.
    void UpdateLevels(engine::GameObject* btn);

    bool IsRunning() const { return _running; }
    const std::vector<FileDownloadedFlag>& Flags() const { return _flags; }
    int DownloadSeconds() const { return _downloadSeconds; }
    int RequestsInFlight() const;

    // Editor-set.
    std::shared_ptr<BtnEvenetHolderLevelDownloadSrc> _btnEventHolder;
    engine::Ref<engine::UILabel> _downloadedFileNumInfoText;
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
    engine::Routine Download(std::size_t index, std::string fileName);
    engine::Routine Monitor();
    void ShowCount(int count);
    void Finish();
    void AssignDownloaded();

    int _downloadSeconds = 0;
    bool _running = false;
    engine::Ref<engine::GameObject> _downloadBtn;
    std::vector<FileDownloadedFlag> _flags;
    std::vector<std::string> _texts;
    std::vector<std::shared_ptr<engine::HttpOperation>> _requests;
};

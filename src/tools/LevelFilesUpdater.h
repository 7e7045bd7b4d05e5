#pragma once

#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// The older downloader: one GET of a configured address, whose outcome is only logged; it writes nothing.
class LevelFilesUpdater : public engine::Component {
public:
    // Logs " Download Started " and starts the download; an empty address is refused with a logged error.
    void DownloadLevels();

    // Editor-set: the download address (a setting; none is built in).
    std::string _downloadSource;

private:
    engine::Routine Download(std::string url);
};

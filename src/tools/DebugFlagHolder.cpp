/*
 * Loads the build settings at Start or on the first query for the debug flag, whichever comes
 * first, and reports failures in the log instead of throwing.
 */
#include "tools/DebugFlagHolder.h"

#include <exception>

#include "engine/runtime/Debug.h"

void DebugFlagHolder::Start() {
    loadedFlag = false;
    LoadBuildToolData();
}

bool DebugFlagHolder::LoadBuildToolData() {
    if (!_buildSettingsJson) {
        engine::Debug::LogError("The debug flag holder has no build settings text");
        return false;
    }
    try {
        // Parsed into a local first, so a text that fails halfway leaves BuildToolDataObj
        // untouched.
        BuildToolData loaded;
        engine::JsonRecord::ReadText(*_buildSettingsJson, loaded);
        BuildToolDataObj = std::move(loaded);
        loadedFlag = true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("The build settings cannot be read: ") + error.what());
    }
    return loadedFlag;
}

bool DebugFlagHolder::GetDebugFlag() {
    if (!loadedFlag) LoadBuildToolData();
    return loadedFlag && BuildToolDataObj._debugMode;
}

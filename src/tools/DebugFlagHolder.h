#pragma once

#include <optional>
#include <string>

#include "core/singleton/Singleton.h"
#include "tools/BuildToolData.h"

// Offers the build pipeline's debug flag, read from an editor-set text.
class DebugFlagHolder : public Singleton<DebugFlagHolder> {
public:
    void Start() override;

    // Parses the text into BuildToolDataObj; without a text, or with one that is not such JSON, it logs an
    // error and loadedFlag stays false.
    bool LoadBuildToolData();
    // Loads first when nothing is loaded; false when nothing can be.
    bool GetDebugFlag();

    // Editor-set: the text asset (none when unset).
    std::optional<std::string> _buildSettingsJson;
    BuildToolData BuildToolDataObj;
    bool loadedFlag = false;
};

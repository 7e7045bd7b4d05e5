#pragma once

#include <filesystem>

#include "engine/scene/Component.h"
#include "level/LevelJsonData.h"

// Base of the level settings editor: where levels are read from and saved to. A saved level is the app's data
// folder + "/Level <number>.json" (compact JSON of the whole record); without one the built-in text
// "Levels Json/Level <number>" is read. Loads throw what the level reader throws, or engine::IoError.
class SettingsSaveLoadFile : public engine::Component {
public:
    static std::filesystem::path SavedFile(int selectedLevel);

    static LevelJsonData LoadJsonFile(int selectedLevel);
    // Replaces the saved file whole; throws engine::IoError when it cannot be written.
    static void SaveJsonFile(const LevelJsonData& levelsSettingsJson, int selectedLevel);
    // The built-in text only.
    static LevelJsonData LoadJsonFile2(int selectedLevel);
    static void Rewrite() {}
};

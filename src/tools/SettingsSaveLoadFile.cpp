/*
 * Maps a level number to its text: loading prefers the saved file and falls back to the built-in
 * resource, while saving writes only to the data folder.
 */
#include "tools/SettingsSaveLoadFile.h"

#include <string>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/runtime/Application.h"
#include "level/LevelBankResources.h"
#include "level/LevelJsonFile.h"

std::filesystem::path SettingsSaveLoadFile::SavedFile(int selectedLevel) {
    // The name is made from a number alone, so the file always lies in the data folder itself.
    return engine::Application::PersistentDataPath() / ("Level " + std::to_string(selectedLevel) + ".json");
}

LevelJsonData SettingsSaveLoadFile::LoadJsonFile(int selectedLevel) {
    const std::filesystem::path saved = SavedFile(selectedLevel);
    // Existence alone decides. A saved file that cannot be parsed throws and does not fall back to
    // the built-in level.
    if (engine::Files::Exists(saved)) return LevelJsonFile::Parse(engine::Files::ReadText(saved));
    return LoadJsonFile2(selectedLevel);
}

void SettingsSaveLoadFile::SaveJsonFile(const LevelJsonData& levelsSettingsJson, int selectedLevel) {
    engine::Files::WriteFileAtomically(SavedFile(selectedLevel), LevelJsonFile::Write(levelsSettingsJson, -1));
}

// Skips the saved file, so it gives the built-in level even after an edited one was saved.
LevelJsonData SettingsSaveLoadFile::LoadJsonFile2(int selectedLevel) {
    return LevelJsonFile::Parse(engine::Resources::LoadText(LevelBankResources::ResourcePath(selectedLevel)));
}

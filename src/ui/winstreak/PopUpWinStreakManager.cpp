/*
 * Decides on each enable whether the streak panel is seen: the panel is hidden, the sprite layers
 * are reset, and then the number of the level chosen by the data type is compared with the
 * permission level.
 */
#include "ui/winstreak/PopUpWinStreakManager.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/scene/Objects.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectSpritesController.h"

void PopUpWinStreakManager::OnEnable() {
    if (engine::GameObject* panel = _panelWinStreak.Get()) panel->SetActive(false);
    // Only the field's own switcher: asking the singleton for one would make a switcher without a field.
    if (auto* sprites = engine::FindObjectOfType<ObjectSpritesController>()) sprites->ResetSpritesLayer();
    CheckStateWinStreak();
}

void PopUpWinStreakManager::CheckStateWinStreak() {
    if (engine::GameObject* panel = _panelWinStreak.Get())
        panel->SetActive(LevelNumber() >= AccessorGameSessionSettings::WinStreakLevelPermission());
}

int PopUpWinStreakManager::LevelNumber() const {
    const LevelStorage* storage = LevelStorage::Instance();
    // No storage, like no level below, counts as level 0, which keeps the panel hidden while the
    // permission level is above 0.
    if (storage == nullptr) return 0;
    const auto& level =
        _dataType == DataTypes::CurrentLevels ? storage->CurrentLevel() : storage->InspectedLevel();
    return level == nullptr ? 0 : level->LevelNum();
}

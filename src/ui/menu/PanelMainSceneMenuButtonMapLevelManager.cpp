/*
 * Keeps the label's number in step with the stored highest level. The member _level holds the
 * number last shown, and 0 means that none has been shown yet. OnEnable compares it with the
 * stored level and either sets the label at once or starts a delayed routine, which ends in the
 * same SetLevel.
 */
#include "ui/menu/PanelMainSceneMenuButtonMapLevelManager.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderMainMenu.h"

void PanelMainSceneMenuButtonMapLevelManager::OnEnable() {
    if (_level == 0) {
        SetLevel();
        return;
    }
    // With 4 shown and 5 stored after a win, the label stays at "Lvl 4" through the delay and then
    // becomes "Lvl 5".
    if (_level < AccessorPlayerData::MaxAvailableLevel() && AccessorPlayerData::LastPlayedLevelWinStatus()) {
        _pending = StartCoroutine(
            ChangeLevelAfterDelay(AccessorGameSessionSettings::DotProgressionUpdaterAfterWin()));
    }
}

void PanelMainSceneMenuButtonMapLevelManager::OnDisable() {
    StopCoroutine(_pending);
    _pending = {};
}

engine::Routine PanelMainSceneMenuButtonMapLevelManager::ChangeLevelAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Emptied before the change, so if a handler of the level event disables this object,
    // OnDisable stops an empty handle and not the routine still running.
    _pending = {};
    ChangeLevel();
}

void PanelMainSceneMenuButtonMapLevelManager::ChangeLevel() {
    if (engine::AudioSource* audio = _audioSource.Get()) audio->Play();
    SetLevel();
}

void PanelMainSceneMenuButtonMapLevelManager::SetLevel() {
    const int level = AccessorPlayerData::MaxAvailableLevel();
    if (TextManager* text = _text.Get()) text->SetText("Lvl " + std::to_string(level));
    // Stored before the event goes out, so a handler that reads Level() gets the new number.
    _level = level;
    EventsHolderMainMenu::UpdatedLevelNumber();
}

/*
 * Writes a raised level number to the label, at once or, after a win, from a delayed routine that
 * also raises the dot redraw.
 */
#include "ui/leveldots/MainMenuLevelManager.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderCommon.h"

void MainMenuLevelManager::OnEnable() {
    const int level = AccessorPlayerData::MaxAvailableLevel();
    if (_level >= level) return;
    if (AccessorPlayerData::LastPlayedLevelWinStatus()) {
        _pendingLevel = level;
        _pending = StartCoroutine(ShowAfterWin(level));
    } else {
        SetText(level);
    }
    // Stored even while the routine waits, so enabling again at the same level starts nothing;
    // OnDisable writes the waiting number itself.
    _level = level;
}

void MainMenuLevelManager::OnDisable() {
    if (!_pending) return;
    StopCoroutine(_pending);
    _pending = {};
    SetText(_pendingLevel);
}

engine::Routine MainMenuLevelManager::ShowAfterWin(int level) {
    co_await engine::WaitForSeconds(DelayAfterWin);
    // Cleared first, so an OnDisable from here on does not stop a finished wait.
    _pending = {};
    SetText(level);
    EventsHolderCommon::DefineDotProgress();
}

void MainMenuLevelManager::SetText(int level) {
    if (TextManager* text = _textLevel.Get()) text->SetText("Lvl " + std::to_string(level));
}

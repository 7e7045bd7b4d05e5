/*
 * Runs the base Awake, then hides the streak panel if there is one.
 */
#include "ui/winstreak/PopUpLayoutWithPanelWinStreak.h"

void PopUpLayoutWithPanelWinStreak::Awake() {
    PopUpLayout::Awake();
    if (engine::GameObject* panel = _winStreakPanel.Get()) panel->SetActive(false);
}

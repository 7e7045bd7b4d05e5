/*
 * Passes cursor changes to the LevelEditorPointerCtrl instance after a step that runs once per
 * process.
 */
#include "tools/LevelEditorPointerCtrlStatic.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "core/log/Log.h"
#include "tools/LevelEditorPointerCtrl.h"

void LevelEditorPointerCtrlStatic::FirstUse() {
    static bool used = false;
    if (used) return;
    // Marked before the state is checked, so a first call outside the editor state uses the step
    // up for good.
    used = true;
    Log::LogOut("\t Changing cursor icon1: ");
    if (AccessorGameSessionSettings::GameProcessState() != GameProcessState::Editor) return;
    Log::LogOut("\t Changing cursor icon2: ");
    LevelEditorPointerCtrl::Require().ChangePointerSprite(LevelEditorPointerState::Idle);
}

void LevelEditorPointerCtrlStatic::ChangePointerSprite(LevelEditorPointerState pointerState) {
    FirstUse();
    LevelEditorPointerCtrl::Require().ChangePointerSprite(pointerState);
}

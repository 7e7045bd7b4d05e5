#pragma once

#include "tools/LevelEditorPointerState.h"

// The static front of LevelEditorPointerCtrl. On first use it sets the Idle cursor, in the editor state only.
class LevelEditorPointerCtrlStatic {
public:
    static void ChangePointerSprite(LevelEditorPointerState pointerState);

private:
    static void FirstUse();
};

#pragma once

#include "core/singleton/Singleton.h"
#include "engine/input/Cursor.h"
#include "engine/math/Vector2.h"
#include "tools/LevelEditorPointerState.h"

// Shows the cursor picture of the level editor's current editing mode.
class LevelEditorPointerCtrl : public Singleton<LevelEditorPointerCtrl> {
public:
    // Shows the Idle picture.
    void OnEnable() override;

    // Throws std::out_of_range when the pictures have none for the state (or std::runtime_error when there is
    // no link holder or no pictures).
    void ChangePointerSprite(LevelEditorPointerState pointerState);

    // Editor-set.
    engine::CursorMode cursorMode = engine::CursorMode::Auto;
    engine::Vector2 hotSpot;
};

#pragma once

// The cursor picture of each editing mode of the level editor.
enum class LevelEditorPointerState {
    Idle = 0,
    ResizeHorizontal = 1,
    ResizeVericatal = 2,
    ResizeDiagonalBotLeftToUpRight = 3,
    ResizeDiagonalUpRightToBotLeft = 4,
    Move = 5
};

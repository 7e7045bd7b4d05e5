#pragma once

// Which handle of a rectangle a level-editor handle is.
enum class ImageCtrlRole { TopLeft = 0, Top = 1, TopRight = 2, Right = 3, BotRight = 4, Bot = 5, BotLeft = 6, Left = 7, Midd = 8 };

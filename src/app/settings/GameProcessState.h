#pragma once

// Where the game process stands; nothing in the game changes it from Game.
enum class GameProcessState { Game = 0, GameSummaryWin = 1, GameLost = 2, GameTest = 3, Editor = 4 };

#pragma once

// The animations a coloured ball plays, with the values of the ball animation table's types.
enum class BallAnimationType { Appearance = 0, Idle = 1, HintActive = 2, HintPassive = 3, Destruction = 4, Non = 5 };

#pragma once

#include "ui/TutorialStateType.h"

// The guided tutorial of the first levels. Its state is read across the game (the stage triggers decide by it
// whether to reopen the tutorial).
class TutorialManager {
public:
    static inline TutorialStateType tutorialState = TutorialStateType::None;
};

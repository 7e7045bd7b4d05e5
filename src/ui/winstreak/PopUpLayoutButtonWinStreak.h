#pragma once

#include "engine/scene/Component.h"

// A button that opens the win-streak pop-up over the open pop-up, which comes back after it.
class PopUpLayoutButtonWinStreak : public engine::Component {
public:
    void Click();
};

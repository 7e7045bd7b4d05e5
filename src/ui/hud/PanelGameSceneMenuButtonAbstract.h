#pragma once

#include "ui/elements/CanvasElementAbstract.h"

// A button of the in-game menu and the top panel; a tap plays the button sound.
class PanelGameSceneMenuButtonAbstract : public CanvasElementAbstract {
public:
    // Bound to the button.
    virtual void Click();

protected:
    PanelGameSceneMenuButtonAbstract() = default;
    PanelGameSceneMenuButtonAbstract(const PanelGameSceneMenuButtonAbstract&) = default;
};

#pragma once

#include "ui/hud/PanelGameSceneMenuButtonAbstract.h"

// The menu's leave button: opens the leave pop-up.
class PanelGameSceneMenuButtonLeave : public PanelGameSceneMenuButtonAbstract {
public:
    void Click() override;
};

#pragma once

#include "ui/hud/PanelGameSceneMenuButtonToggleAbstract.h"

// The music switch: shows the saved setting and saves each change as the music volume.
class PanelGameSceneMenuButtonMusic : public PanelGameSceneMenuButtonToggleAbstract {
public:
    // The toggle set to the saved setting before the change listener is attached, then the base handler.
    void OnEnable() override;
    void SaveData() override;
};

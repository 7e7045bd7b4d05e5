#pragma once

#include "ui/hud/PanelGameSceneMenuButtonToggleAbstract.h"

// The sound switch: shows the saved setting and saves each change as the sound volume.
class PanelGameSceneMenuButtonSounds : public PanelGameSceneMenuButtonToggleAbstract {
public:
    // The toggle set to the saved setting before the change listener is attached, then the base handler.
    void OnEnable() override;
    void SaveData() override;
};

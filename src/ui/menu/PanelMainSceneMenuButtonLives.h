#pragma once

#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

// The bottom bar's button of the lives page.
class PanelMainSceneMenuButtonLives final : public PanelMainSceneMenuButtonAbstract {
public:
    PanelMainSceneMenuButtonLives() : PanelMainSceneMenuButtonAbstract(MenuPage::Lives) {}
    PanelMainSceneMenuButtonLives(const PanelMainSceneMenuButtonLives&) = default;
};

#pragma once

#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

// The bottom bar's button of the teams page.
class PanelMainSceneMenuButtonTeams final : public PanelMainSceneMenuButtonAbstract {
public:
    PanelMainSceneMenuButtonTeams() : PanelMainSceneMenuButtonAbstract(MenuPage::Teams) {}
    PanelMainSceneMenuButtonTeams(const PanelMainSceneMenuButtonTeams&) = default;
};

#pragma once

#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

// The bottom bar's button of the settings page.
class PanelMainSceneMenuButtonSettings final : public PanelMainSceneMenuButtonAbstract {
public:
    PanelMainSceneMenuButtonSettings() : PanelMainSceneMenuButtonAbstract(MenuPage::Settings) {}
    PanelMainSceneMenuButtonSettings(const PanelMainSceneMenuButtonSettings&) = default;
};

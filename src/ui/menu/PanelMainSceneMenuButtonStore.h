#pragma once

#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

// The bottom bar's button of the store page.
class PanelMainSceneMenuButtonStore final : public PanelMainSceneMenuButtonAbstract {
public:
    PanelMainSceneMenuButtonStore() : PanelMainSceneMenuButtonAbstract(MenuPage::Store) {}
    PanelMainSceneMenuButtonStore(const PanelMainSceneMenuButtonStore&) = default;
};

#pragma once

#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"

// The bottom bar's button of the map page. Tapped while the map is shown it starts the highest available
// level: the play pop-up for it, or the out-of-levels pop-up once it has reached MaxPossibleToPlayLevel or
// lies beyond the levels the game ships.
class PanelMainSceneMenuButtonMap final : public PanelMainSceneMenuButtonAbstract {
public:
    PanelMainSceneMenuButtonMap() : PanelMainSceneMenuButtonAbstract(MenuPage::Map) {}
    PanelMainSceneMenuButtonMap(const PanelMainSceneMenuButtonMap&) = default;

    // Play.
    void ActionClickWhenButtonActive() override;
};

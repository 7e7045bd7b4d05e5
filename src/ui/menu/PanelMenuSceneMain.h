#pragma once

#include "engine/scene/Ref.h"
#include "ui/menu/PanelMainSceneMenuButtonAbstract.h"
#include "ui/panels/PanelSceneMainAbstract.h"

// The main view's bottom bar: shown with the main view, and each time it shows, its main button (the map's)
// becomes the one active button.
class PanelMenuSceneMain : public PanelSceneMainAbstract {
public:
    PanelMenuSceneMain() = default;
    explicit PanelMenuSceneMain(PanelMainSceneMenuButtonAbstract* buttonMain) : _buttonMain(buttonMain) {}

    void SubscribeToEventsAfterEnable() override;

private:
    engine::Ref<PanelMainSceneMenuButtonAbstract> _buttonMain;
};

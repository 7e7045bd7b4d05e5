#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/hud/PanelGameSceneMenuButtonAbstract.h"

// The settings button: opens or closes the in-game menu. The tutorials can lock it while it is shown.
class PanelGameSceneMenuButtonSettings : public PanelGameSceneMenuButtonAbstract {
public:
    PanelGameSceneMenuButtonSettings() = default;
    explicit PanelGameSceneMenuButtonSettings(engine::Selectable* button) : _button(button) {}

    void Click() override;
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;
    virtual void EnableComponentButton();
    virtual void DisableComponentButton();

private:
    engine::Ref<engine::Selectable> _button;
};

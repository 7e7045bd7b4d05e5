#pragma once

#include "ui/panels/PanelAbstract.h"

// A panel of the main view: shown when the main view opens, hidden when the game view opens.
class PanelSceneMainAbstract : public PanelAbstract {
public:
    // Replaces the base's subscriptions.
    void SubscribeToEvents() override;

protected:
    PanelSceneMainAbstract() = default;
    PanelSceneMainAbstract(const PanelSceneMainAbstract&) = default;
};

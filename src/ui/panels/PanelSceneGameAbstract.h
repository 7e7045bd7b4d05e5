#pragma once

#include "ui/panels/PanelAbstract.h"

// A panel of the game view: shown when the game view opens, hidden when the main view opens.
class PanelSceneGameAbstract : public PanelAbstract {
public:
    // Replaces the base's subscriptions.
    void SubscribeToEvents() override;

protected:
    PanelSceneGameAbstract() = default;
    PanelSceneGameAbstract(const PanelSceneGameAbstract&) = default;
};

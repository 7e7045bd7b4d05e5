#pragma once

#include "ui/panels/PanelSceneMainAbstract.h"

// The main view's coin panel; its button leads to the store page.
class PanelCoins : public PanelSceneMainAbstract {
public:
    // Marks the store button current, then asks the pager for the store page.
    void OpenLayoutStore();
};

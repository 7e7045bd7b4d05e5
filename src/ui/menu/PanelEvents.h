#pragma once

#include "ui/panels/PanelSceneMainAbstract.h"

// A panel of the main view that only comes and goes with it.
class PanelEvents : public PanelSceneMainAbstract {};

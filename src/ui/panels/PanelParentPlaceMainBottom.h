#pragma once

#include "core/events/EventsHolderPanels.h"
#include "ui/panels/PanelParentPlaceAbstract.h"

// The place in front of the dimmer, at the bottom.
class PanelParentPlaceMainBottom
    : public PanelParentPlace<EventsHolderPanels::OnAddPanelToParentPlaceMainBottom> {};

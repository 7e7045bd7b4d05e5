#pragma once

#include "core/events/EventsHolderPanels.h"
#include "ui/panels/PanelParentPlaceAbstract.h"

// The place behind the dimmer, at the top.
class PanelParentPlaceCommonTop
    : public PanelParentPlace<EventsHolderPanels::OnAddPanelToParentPlaceCommonTop> {};

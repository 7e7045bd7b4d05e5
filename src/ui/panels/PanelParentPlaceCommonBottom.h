#pragma once

#include "core/events/EventsHolderPanels.h"
#include "ui/panels/PanelParentPlaceAbstract.h"

// The place behind the dimmer, at the bottom.
class PanelParentPlaceCommonBottom
    : public PanelParentPlace<EventsHolderPanels::OnAddPanelToParentPlaceCommonBottom> {};

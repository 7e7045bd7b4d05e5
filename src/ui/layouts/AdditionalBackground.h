#pragma once

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/LayoutClickRelay.h"

// The background of the additional-layout canvas.
class AdditionalBackground
    : public LayoutClickRelay<EventsHolderAdditionalLayouts::OnClickBackground, false> {};

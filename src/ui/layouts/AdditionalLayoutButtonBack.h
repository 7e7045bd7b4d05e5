#pragma once

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/LayoutClickRelay.h"

// The back button of the additional layouts.
class AdditionalLayoutButtonBack
    : public LayoutClickRelay<EventsHolderAdditionalLayouts::OnClickButtonBack, false> {};

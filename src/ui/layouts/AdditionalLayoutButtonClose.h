#pragma once

#include "core/events/EventsHolderAdditionalLayouts.h"
#include "ui/layouts/LayoutClickRelay.h"

// The close button of the additional layouts.
class AdditionalLayoutButtonClose
    : public LayoutClickRelay<EventsHolderAdditionalLayouts::OnClickButtonClose, true> {};

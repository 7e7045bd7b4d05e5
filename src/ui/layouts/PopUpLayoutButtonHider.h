#pragma once

#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/layouts/LayoutClickRelay.h"

// A button that hides the open pop-ups.
class PopUpLayoutButtonHider : public LayoutClickRelay<EventsHolderPopUpLayouts::OnClickButtonHider, true> {};

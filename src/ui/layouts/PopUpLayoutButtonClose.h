#pragma once

#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/layouts/LayoutClickRelay.h"

// The close button of the pop-ups.
class PopUpLayoutButtonClose : public LayoutClickRelay<EventsHolderPopUpLayouts::OnClickButtonClose, true> {};

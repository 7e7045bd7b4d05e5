#pragma once

#include "core/events/EventsHolderAudio.h"
#include "engine/scene/Component.h"

// The information button of the event screen: its tap sounds; the screen's ClickButtonInformation is bound
// beside it.
class AdditionalLayoutChristmasButtonInformation : public engine::Component {
public:
    void Click() { EventsHolderAudio::Button(); }
};

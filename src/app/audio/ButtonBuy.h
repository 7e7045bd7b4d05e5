#pragma once

#include "core/events/EventsHolderAudio.h"
#include "engine/scene/Component.h"

// Bound to a purchase button: a click gives the button cue.
class ButtonBuy final : public engine::Component {
public:
    void Click() { EventsHolderAudio::Button(); }
};

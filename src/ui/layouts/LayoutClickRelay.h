#pragma once

#include "core/events/Event.h"
#include "core/events/EventsHolderAudio.h"
#include "engine/scene/Component.h"

// A control of the layouts whose tap (Click, bound to a button) raises one bus event, optionally followed by
// the button sound. Only the open layouts hear these events.
template <Event<>& Raised, bool PlaysButtonSound>
class LayoutClickRelay : public engine::Component {
public:
    void Click() {
        Raised.Raise();
        if constexpr (PlaysButtonSound) EventsHolderAudio::Button();
    }
};

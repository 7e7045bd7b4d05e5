#pragma once

#include "core/events/Event.h"

// An event owned by a component. Its subscribers are run-time state, so a copy of the component (one made by
// Instantiate) starts with none, and assigning one component to another leaves the target's list alone.
template <class... Args>
class InstanceEvent : public Event<Args...> {
public:
    InstanceEvent() = default;
    InstanceEvent(const InstanceEvent& /*other*/) : Event<Args...>() {}
    InstanceEvent& operator=(const InstanceEvent& /*other*/) { return *this; }
};

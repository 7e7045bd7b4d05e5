#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Collider2D;

// Turns Box2D's per-fixture sensor contacts into per-collider enter and exit events. A collider pair counts
// as touching while any of their fixtures touch; an exit and an enter of the same pair that meet before the
// events are handed over cancel out (a collider rebuilt or a body retyped between two steps reports nothing).
class TriggerTracker {
public:
    struct Event {
        Ref<Collider2D> trigger;
        Ref<Collider2D> other;
        uintptr_t triggerHandle;
        uintptr_t otherHandle;
        bool enter;
    };

    // One fixture pair began or ended touching; the flags say which side is a trigger.
    void Begin(Collider2D& a, uintptr_t handleA, bool aIsTrigger, Collider2D& b, uintptr_t handleB,
               bool bIsTrigger);
    void End(Collider2D& a, uintptr_t handleA, bool aIsTrigger, Collider2D& b, uintptr_t handleB,
             bool bIsTrigger);

    // The events since the last call, in the order they happened.
    std::vector<Event> TakeEvents();
    // Hands the events since the last call to the components of each trigger's object (and of its body's
    // object), in the order they happened. Handlers may destroy anything; what they destroy is not told of
    // later events, and events they cause wait for the next call.
    void Deliver();

private:
    static uint64_t PairKey(uintptr_t a, uintptr_t b);
    void Record(Collider2D& trigger, uintptr_t triggerHandle, Collider2D& other, uintptr_t otherHandle,
                bool enter);
    void Report(Collider2D& a, uintptr_t handleA, bool aIsTrigger, Collider2D& b, uintptr_t handleB,
                bool bIsTrigger, bool enter);

    std::unordered_map<uint64_t, int> _touching;
    std::vector<Event> _events;
};

}  // namespace engine

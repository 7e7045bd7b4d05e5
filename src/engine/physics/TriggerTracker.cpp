/*
 * Counts the touching fixture pairs of two colliders and queues an event when that count leaves
 * zero or returns to it. Begin and End keep the count, Report turns a change into one event for
 * each side that is a trigger, and Record queues it or cancels a waiting opposite. Deliver first
 * takes the whole queue, so a handler that leads to Begin or End writes to a queue that is not
 * being walked.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/GameObject.h"

namespace engine {

uint64_t TriggerTracker::PairKey(uintptr_t a, uintptr_t b) {
    // Handles are slot index (low 32 bits) and generation; pair the indexes, which are unique while live.
    uint64_t ia = a & 0xFFFFFFFFu, ib = b & 0xFFFFFFFFu;
    // Sorting makes the key the same whichever side comes first: indexes 7 and 3 or 3 and 7 both
    // put 3 in the high half and 7 in the low.
    if (ia > ib) std::swap(ia, ib);
    return (ia << 32) | ib;
}

void TriggerTracker::Begin(Collider2D& a, uintptr_t handleA, bool aIsTrigger, Collider2D& b,
                           uintptr_t handleB, bool bIsTrigger) {
    // A new pair starts at 0, so its first fixture contact makes 1 and reports; a second contact
    // between the same colliders makes 2 and stays silent.
    if (++_touching[PairKey(handleA, handleB)] == 1)
        Report(a, handleA, aIsTrigger, b, handleB, bIsTrigger, true);
}

void TriggerTracker::End(Collider2D& a, uintptr_t handleA, bool aIsTrigger, Collider2D& b, uintptr_t handleB,
                         bool bIsTrigger) {
    auto it = _touching.find(PairKey(handleA, handleB));
    // An end with no counted begin is ignored, so a count cannot drop below zero.
    if (it == _touching.end()) return;
    if (--it->second > 0) return;
    _touching.erase(it);
    Report(a, handleA, aIsTrigger, b, handleB, bIsTrigger, false);
}

void TriggerTracker::Report(Collider2D& a, uintptr_t handleA, bool aIsTrigger, Collider2D& b,
                            uintptr_t handleB, bool bIsTrigger, bool enter) {
    if (aIsTrigger) Record(a, handleA, b, handleB, enter);
    if (bIsTrigger) Record(b, handleB, a, handleA, enter);
}

void TriggerTracker::Record(Collider2D& trigger, uintptr_t triggerHandle, Collider2D& other,
                            uintptr_t otherHandle, bool enter) {
    // Whole handles are compared here, not slot indexes, so a collider that took over another's
    // slot does not cancel the old one's event.
    auto opposite = std::find_if(_events.begin(), _events.end(), [&](const Event& e) {
        return e.triggerHandle == triggerHandle && e.otherHandle == otherHandle && e.enter != enter;
    });
    if (opposite != _events.end()) {
        _events.erase(opposite);
        return;
    }
    _events.push_back({&trigger, &other, triggerHandle, otherHandle, enter});
}

std::vector<TriggerTracker::Event> TriggerTracker::TakeEvents() {
    std::vector<Event> events;
    events.swap(_events);
    return events;
}

namespace {

// Every component of the object, as handles: handlers may destroy anything.
void AddReceivers(GameObject& object, std::vector<Ref<Component>>& receivers) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) receivers.emplace_back(&object.ComponentAt(i));
}

// An exception from a handler is logged and goes no further, so the remaining receivers still get
// the event.
void Notify(Component& receiver, Collider2D& other, bool enter) noexcept {
    try {
        if (enter) {
            receiver.OnTriggerEnter2D(other);
        } else {
            receiver.OnTriggerExit2D(other);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") + " of " +
                        DescribeComponent(receiver) + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(enter ? "OnTriggerEnter2D" : "OnTriggerExit2D") + " of " +
                        DescribeComponent(receiver) + " failed");
    }
}

}  // namespace

void TriggerTracker::Deliver() {
    if (_events.empty()) return;
    std::vector<Ref<Component>> receivers;
    for (Event& event : TakeEvents()) {
        Collider2D* trigger = event.trigger.Get();
        if (!trigger || !event.other) continue;
        receivers.clear();
        GameObject& owner = trigger->GetGameObject();
        AddReceivers(owner, receivers);
        // Without the second test, a body on the trigger's own object would have its components
        // told twice.
        if (Rigidbody2D* body = trigger->AttachedRigidbody(); body && &body->GetGameObject() != &owner) {
            AddReceivers(body->GetGameObject(), receivers);
        }
        for (auto& ref : receivers) {
            Component* receiver = ref.Get();
            // Looked up again for each receiver, as the handler before it may have destroyed the
            // other collider; the rest are then not told.
            Collider2D* other = event.other.Get();
            if (!other) break;
            if (!receiver || receiver->IsDestroyed()) continue;
            Notify(*receiver, *other, event.enter);
        }
    }
}

}  // namespace engine

#pragma once

namespace engine {

// Run-time state of a component (Box2D objects, handles, queues): Instantiate copies a component's fields,
// and this part of them starts afresh in the copy.
template <class State>
struct NotCopied : State {
    NotCopied() = default;
    NotCopied(const NotCopied&) : State() {}
    NotCopied& operator=(const NotCopied&) { return *this; }
};

}  // namespace engine

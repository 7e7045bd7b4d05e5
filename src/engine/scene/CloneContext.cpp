/*
 * Redirects copied references to cloned objects and defines the RefBase copy, move and destroy
 * operations that feed it. While a context is active on the thread, these operations register or
 * remove their own address, and Resolve later rewrites the targets.
 */
#include "engine/scene/CloneContext.h"

#include "engine/scene/Ref.h"

namespace engine {

namespace {
thread_local CloneContext* activeContext = nullptr;
}

// Contexts nest like a stack: the destructor restores the previous one, so they must end in
// reverse order.
CloneContext::CloneContext() : _previous(activeContext) { activeContext = this; }

CloneContext::~CloneContext() { activeContext = _previous; }

CloneContext* CloneContext::Active() { return activeContext; }

void CloneContext::Resolve() {
    for (RefBase* ref : _tracked) {
        auto it = _clones.find(ref->_target);
        // Targets outside the cloned tree have no entry and stay as they are.
        if (it != _clones.end()) ref->Assign(it->second);
    }
    _tracked.clear();
}

RefBase::RefBase(const RefBase& other) : _target(other._target), _life(other._life) {
    if (CloneContext* context = CloneContext::Active()) context->Track(*this);
}

// A move changes the address, so the new one is tracked as well.
RefBase::RefBase(RefBase&& other) noexcept : _target(other._target), _life(std::move(other._life)) {
    other._target = nullptr;
    if (CloneContext* context = CloneContext::Active()) context->Track(*this);
}

RefBase& RefBase::operator=(const RefBase& other) {
    _target = other._target;
    _life = other._life;
    if (CloneContext* context = CloneContext::Active()) context->Track(*this);
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    _target = other._target;
    _life = std::move(other._life);
    other._target = nullptr;
    if (CloneContext* context = CloneContext::Active()) context->Track(*this);
    return *this;
}

RefBase::~RefBase() {
    if (CloneContext* context = CloneContext::Active()) context->Untrack(*this);
}

}  // namespace engine

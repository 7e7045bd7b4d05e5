#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A weak handle to a component seen through one of the interfaces it implements: reads null once the
// component is destroyed. Copied inside a cloned template it follows the component to the copy, as Ref does.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT: allows `InterfaceRef<I> r = nullptr;`
    // Null when the object behind `target` is not a component.
    explicit InterfaceRef(I* target) : _component(dynamic_cast<engine::Component*>(target)) {}

    I* Get() const {
        engine::Component* component = _component.Get();
        if (component != _resolvedFrom) {
            _resolvedFrom = component;
            _resolved = component == nullptr ? nullptr : dynamic_cast<I*>(component);
        }
        return _resolved;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    engine::Component* GetComponent() const { return _component.Get(); }

    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) { return a.Get() == b.Get(); }

private:
    engine::Ref<engine::Component> _component;
    // The last resolution, redone whenever the handle's component changes (a clone, a destruction).
    mutable engine::Component* _resolvedFrom = nullptr;
    mutable I* _resolved = nullptr;
};

// The live targets of a list of handles, index for index; a destroyed target reads null.
template <class T>
std::vector<T*> ResolveRefs(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> targets;
    targets.reserve(refs.size());
    for (const engine::Ref<T>& ref : refs) targets.push_back(ref.Get());
    return targets;
}

// Handles to a list of targets.
template <class T>
std::vector<engine::Ref<T>> MakeRefs(const std::vector<T*>& targets) {
    return std::vector<engine::Ref<T>>(targets.begin(), targets.end());
}

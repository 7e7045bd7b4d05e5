/*
 * Carries a component through Awake, OnEnable, Start and OnDisable and guards each hook against
 * exceptions. DeliverActivation and SetEnabled decide whether a change is due, while DeliverEnable
 * and DeliverDisable tell the runtime and call the hook. _enableDelivered records what the
 * component has been told, which can differ from _enabled while its object is inactive.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/runtime/Debug.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

std::string TypeName(const Component& component) {
    int status = 0;
    const char* mangled = typeid(component).name();
    // __cxa_demangle allocates with malloc, hence std::free as the deleter; on failure the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

}  // namespace

std::string DescribeComponent(const Component& component) {
    return TypeName(component) + " on \"" + component.GetGameObject().Name() + "\"";
}

// A throwing hook is logged and swallowed, so the loops that call it go on to the next component.
void InvokeHook(Component& component, void (Component::*hook)(), const char* hookName) noexcept {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(hookName) + " of " + DescribeComponent(component) + " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(hookName) + " of " + DescribeComponent(component) + " failed");
    }
}

// Lifecycle flags, list slots and the owning object are not taken from the original, so the copy
// goes through its own Awake and Start.
Component::Component(const Component& other)
    : Object(other), _cloner(other._cloner), _callbackMask(other._callbackMask), _enabled(other._enabled) {}

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The new value is kept even when nothing is delivered; DeliverActivation reads it later.
    if (!_awoken || _destroyed || !_gameObject->ActiveInHierarchy()) return;
    if (enabled && !_enableDelivered) {
        DeliverEnable();
    } else if (!enabled && _enableDelivered) {
        DeliverDisable();
    }
}

void Component::DeliverActivation() {
    if (!_awoken) {
        _awoken = true;
        InvokeHook(*this, &Component::Awake, "Awake");
    }
    // Awake may have destroyed, disabled or deactivated this component, so everything is checked
    // again before enabling.
    if (_destroyed || !IsAlive()) return;
    if (_enabled && !_enableDelivered && _gameObject->ActiveInHierarchy()) DeliverEnable();
}

void Component::DeliverEnable() {
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) reaches DeliverDisable
    // and leaves the lists again.
    _enableDelivered = true;
    Runtime& runtime = Runtime::Require();
    runtime.Register(*this);
    if (!_started) runtime.QueueStart(*this);
    InvokeHook(*this, &Component::OnEnable, "OnEnable");
}

void Component::DeliverDisable() {
    _enableDelivered = false;
    Runtime::Require().Unregister(*this);
    InvokeHook(*this, &Component::OnDisable, "OnDisable");
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!_gameObject->ActiveInHierarchy() || _destroyed) {
        Debug::LogWarning("StartCoroutine: \"" + _gameObject->Name() + "\" is inactive; the routine was not started");
        return {};
    }
    return Runtime::Require().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    // Without a runtime there is nothing to stop, so this does nothing where StartCoroutine would
    // throw.
    if (Runtime* runtime = Runtime::Current()) runtime->Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Runtime* runtime = Runtime::Current()) runtime->Routines().StopAll(*this);
}

}  // namespace engine

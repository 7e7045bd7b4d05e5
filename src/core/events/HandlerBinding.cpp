/*
 * Builds the identities by which handlers are compared, and tells whether a handler's owner still
 * exists. Each factory fills in a kind, a target number and a method key where there is one;
 * equality reads those three, while liveness reads only the owner.
 */
#include "core/events/HandlerBinding.h"

#include <atomic>

bool MethodKey::operator==(const MethodKey& other) const {
    if (bytes != other.bytes) return false;
    // The same type can have several type_info objects, for example across shared libraries, so
    // differing pointers still need the comparison by value below.
    if (type == other.type) return true;
    return type != nullptr && other.type != nullptr && *type == *other.type;
}

HandlerBinding HandlerBinding::Static(MethodKey function) {
    HandlerBinding binding;
    binding._kind = Kind::Static;
    binding._method = function;
    return binding;
}

HandlerBinding HandlerBinding::ObjectMethod(engine::Object& target, MethodKey method) {
    HandlerBinding binding;
    binding._kind = Kind::ObjectMethod;
    binding._target = target.GetInstanceID();
    binding._method = method;
    binding._hasOwner = true;
    binding._owner = engine::Ref<engine::Object>(&target);
    return binding;
}

HandlerBinding HandlerBinding::PointerMethod(const void* target, MethodKey method) {
    HandlerBinding binding;
    binding._kind = Kind::PointerMethod;
    binding._target = reinterpret_cast<uintptr_t>(target);
    binding._method = method;
    return binding;
}

HandlerBinding HandlerBinding::Callable(engine::Object* owner) {
    static std::atomic<uint64_t> nextIdentity{1};
    HandlerBinding binding;
    binding._kind = Kind::Callable;
    // Only uniqueness matters here, so relaxed ordering is enough.
    binding._target = nextIdentity.fetch_add(1, std::memory_order_relaxed);
    if (owner != nullptr) {
        binding._hasOwner = true;
        binding._owner = engine::Ref<engine::Object>(owner);
    }
    return binding;
}

bool HandlerBinding::IsAlive() const {
    // The flag separates a binding that never had an owner from one whose owner is gone.
    return !_hasOwner || _owner.Get() != nullptr;
}

bool HandlerBinding::operator==(const HandlerBinding& other) const {
    return _kind == other._kind && _target == other._target && _method == other._method;
}

#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

// The operation a handler names: the bytes of a function or member pointer and its type, so that
// `&Foo::Bar` taken twice compares equal and two different methods never do.
struct MethodKey {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class M>
    static MethodKey Of(M method) {
        static_assert(sizeof(M) <= sizeof(bytes), "unusual member pointer size");
        MethodKey key;
        key.type = &typeid(M);
        std::memcpy(key.bytes.data(), &method, sizeof(M));
        return key;
    }

    bool operator==(const MethodKey& other) const;
};

// What a handler is bound to, and so which handlers are "the same handler": same operation on the
// same target. Engine objects are held weakly and known by their instance id, which is never
// reused, so a handler of a destroyed object is never called and never mistaken for a newer one.
class HandlerBinding {
public:
    HandlerBinding() = default;

    // A free or static function: no target, always callable.
    static HandlerBinding Static(MethodKey function);
    // A method on an engine object; dies with the object.
    static HandlerBinding ObjectMethod(engine::Object& target, MethodKey method);
    // A method on a plain object known by its address. The owner of the target unsubscribes it
    // before the target goes away (plain targets are the long-lived data assets).
    static HandlerBinding PointerMethod(const void* target, MethodKey method);
    // A callable without a name of its own: a fresh identity that its copies share. With an owner
    // it dies with the owner.
    static HandlerBinding Callable(engine::Object* owner);

    bool IsAlive() const;
    bool operator==(const HandlerBinding& other) const;

private:
    enum class Kind : uint8_t { None, Static, ObjectMethod, PointerMethod, Callable };

    Kind _kind = Kind::None;
    uint64_t _target = 0;
    MethodKey _method;
    bool _hasOwner = false;
    engine::Ref<engine::Object> _owner;
};

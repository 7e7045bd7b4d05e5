#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace engine {

// Untyped part of Ref<T>. A Ref copied while a template tree is being cloned registers itself with the clone
// context, which later points it at the clone of its target when the target is inside the cloned tree.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* target) { Assign(target); }
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    // The target if it is still alive, else null.
    Object* GetObject() const { return _life.expired() ? nullptr : const_cast<Object*>(_target); }
    // Whether this handle ever pointed at something (alive or not).
    bool WasAssigned() const { return _target != nullptr; }
    void Reset() {
        _target = nullptr;
        _life.reset();
    }

protected:
    void Assign(const Object* target) {
        _target = target;
        if (target) {
            _life = target->_life;
        } else {
            _life.reset();
        }
    }

private:
    friend class CloneContext;
    const Object* _target = nullptr;
    std::weak_ptr<const bool> _life;
};

// Weak handle to a scene object or component: reads as null once the target is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: allows `Ref<T> r = nullptr;`
    Ref(T* target) : RefBase(target) {}  // NOLINT: implicit from a live pointer is the common case
    Ref(T& target) : RefBase(&target) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : RefBase(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
};

}  // namespace engine

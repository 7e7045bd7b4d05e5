#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class RefBase;

// Base of everything that lives in a scene (objects and components). An object's identity is its instance id,
// which is never reused within a run; weak handles (Ref<T>) observe its life token, which dies with it.
class Object {
public:
    virtual ~Object();

    uint64_t GetInstanceID() const { return _instanceId; }
    bool IsAlive() const { return static_cast<bool>(_life); }

protected:
    Object();
    // A copy is a new object: fresh id, fresh life.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    // Called when the object is really destroyed; every Ref to it reads null from here on.
    void EndLife() { _life.reset(); }

private:
    friend class RefBase;
    friend class ObjectFactory;
    uint64_t _instanceId;
    std::shared_ptr<const bool> _life;
};

}  // namespace engine

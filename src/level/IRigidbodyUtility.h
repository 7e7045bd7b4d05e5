#pragma once

namespace engine {
class Rigidbody2D;
}

// Capability: an object with a 2D body whose settings other parts snapshot and restore.
class IRigidbodyUtility {
public:
    virtual ~IRigidbodyUtility() = default;

    // The body, null when there is none.
    virtual engine::Rigidbody2D* Rigidbody2D() const = 0;
};

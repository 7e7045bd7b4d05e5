#pragma once

#include "engine/physics/Rigidbody2D.h"

// A 2D body's type, mass and gravity scale as recorded by a registry entry.
struct RigidBodyData {
    engine::RigidbodyType2D _rigidBodyType = engine::RigidbodyType2D::Dynamic;
    float _mass = 1.0f;
    float _gravityScale = 1.0f;

    static RigidBodyData Of(const engine::Rigidbody2D& body);
    // Mass, then body type, then gravity scale.
    void ApplyTo(engine::Rigidbody2D& body) const;
};

/*
 * Records a body's type, mass and gravity scale, and writes such a record onto a body.
 */
#include "level/RigidBodyData.h"

RigidBodyData RigidBodyData::Of(const engine::Rigidbody2D& body) {
    return RigidBodyData{body.BodyType(), body.Mass(), body.GravityScale()};
}

void RigidBodyData::ApplyTo(engine::Rigidbody2D& body) const {
    body.SetMass(_mass);
    body.SetBodyType(_rigidBodyType);
    body.SetGravityScale(_gravityScale);
}

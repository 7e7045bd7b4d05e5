/*
 * Sets the stored world position on enabling, then restores it in LateUpdate whenever it has
 * changed.
 */
#include "content/screens/WorldPinned.h"

#include "engine/scene/Transform.h"

void WorldPinned::OnEnable() {
    GetTransform().SetPosition(_position);
}

void WorldPinned::LateUpdate() {
    if (GetTransform().Position() != _position) GetTransform().SetPosition(_position);
}

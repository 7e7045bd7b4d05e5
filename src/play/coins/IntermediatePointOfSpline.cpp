/*
 * Rescales an inner point's offset from the path's end and applies it to the new end.
 */
#include "play/coins/IntermediatePointOfSpline.h"

#include "engine/scene/Transform.h"

void IntermediatePointOfSpline::UpdatePosition(float percentX, float percentY, engine::Vector3 oldEnd,
                                               engine::Vector3 newEnd) {
    // Old end x 10, point x 4, 50 percent, new end x 20: 20 - 3 = 17.
    const engine::Vector3 offset = GetTransform().Position() - oldEnd;
    SetPosition({newEnd.x + offset.x * percentX / 100.0f, newEnd.y + offset.y * percentY / 100.0f, 0.0f},
                percentX, percentY);
}

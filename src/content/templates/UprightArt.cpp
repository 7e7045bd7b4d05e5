/*
 * Undoes any turn about z once per LateUpdate, writing the transform only when the angle isn't
 * already zero.
 */
#include "content/templates/UprightArt.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace content {

void UprightArt::LateUpdate() {
    engine::Transform& transform = GetTransform();
    if (transform.Rotation().AngleAroundZ() != 0.0f) transform.SetRotation(engine::Quaternion::AngleZ(0.0f));
}

}  // namespace content

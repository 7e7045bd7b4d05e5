#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/IFieldObject.h"
#include "level/InterfaceRef.h"

// What one explosion's rays reached, one entry per ray hit in the order the rays met them: the field object,
// its scene object, its push, its distance from the ray's origin, and whether it is destroyed (true) or only
// pushed.
class ObjectsToExplodeData {
public:
    void AddRayCollisionData(IFieldObject& fieldObject, engine::GameObject& object, engine::Vector2 push,
                             float distance, bool explode);
    void Clear();
    std::size_t Count() const { return _objects.size(); }

    std::vector<InterfaceRef<IFieldObject>> _iField;
    std::vector<engine::Ref<engine::GameObject>> _objects;
    std::vector<engine::Vector2> _moveForece;
    std::vector<float> _distanceToOrigin;
    std::vector<bool> _explode;
};

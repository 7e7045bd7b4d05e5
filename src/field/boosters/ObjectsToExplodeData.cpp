/*
 * Fills and empties five parallel lists in step, so that one index reads the same ray hit in each
 * of them; an object reached twice gets two entries.
 */
#include "field/boosters/ObjectsToExplodeData.h"

void ObjectsToExplodeData::AddRayCollisionData(IFieldObject& fieldObject, engine::GameObject& object,
                                               engine::Vector2 push, float distance, bool explode) {
    _iField.emplace_back(&fieldObject);
    _objects.emplace_back(&object);
    _moveForece.push_back(push);
    _distanceToOrigin.push_back(distance);
    _explode.push_back(explode);
}

void ObjectsToExplodeData::Clear() {
    _iField.clear();
    _objects.clear();
    _moveForece.clear();
    _distanceToOrigin.clear();
    _explode.clear();
}

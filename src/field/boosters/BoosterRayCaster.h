#pragma once

#include "field/boosters/BoosterRay.h"

class ObjectsToExplodeData;

// Casts one explosion ray into the physics world and records what it reaches. Up to the first collider on
// the explosion-stopper layer, every free field object within the ray's length is recorded: destroyed (and
// claimed at once, so no other ray, booster or tap takes it) when its kind can be destroyed by explosions
// and its hit does something, otherwise pushed. Behind a stopper every field object within the length,
// claimed or not, is only pushed. A push is the direction × force × (1 − (d / length)²).
class BoosterRayCaster {
public:
    // `stopperLayer` -1: nothing stops the ray.
    static void Cast(const BoosterRay& ray, int stopperLayer, ObjectsToExplodeData& data);
    // The layer of the layer data (StringStorage), -1 while there is none.
    static int ExplosionStopperLayer();
};

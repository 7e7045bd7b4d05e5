#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

// The mark where the rockets struck (a pooled object of kind RocketExplosion): it sounds the explosion when
// it is placed and leaves the field when its clip ends.
class RocketExplosion : public engine::Component {
public:
    RocketExplosion() = default;
    RocketExplosion(const RocketExplosion&) = default;

    void Initialization(engine::Vector3 position);
    // Clip event at the end of the explosion's clip.
    void EndAnimation();
};

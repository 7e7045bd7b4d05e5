#pragma once

#include "engine/math/Vector2.h"

// A holder of one read-write 2D vector, the payload of the icon-target query.
class IVector2Container {
public:
    virtual ~IVector2Container() = default;

    virtual engine::Vector2 IVector2() const = 0;
    virtual void SetIVector2(engine::Vector2 value) = 0;
};

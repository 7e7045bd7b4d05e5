#pragma once

#include "field/FieldObjectAbstract.h"

// A field object of the power-up balls with the base's defaults only.
class PowerUpBallObject : public FieldObjectAbstract {
public:
    PowerUpBallObject() = default;
    PowerUpBallObject(const PowerUpBallObject&) = default;
};

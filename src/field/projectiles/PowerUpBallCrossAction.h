#pragma once

#include "engine/scene/Component.h"

// A marker component of the power-up balls; it has no behaviour.
class PowerUpBallCrossAction : public engine::Component {};

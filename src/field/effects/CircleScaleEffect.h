#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// A pulsing circle: a second after its object starts it grows by one unit while its sprite turns opaque
// white, then shrinks back while the sprite fades out, over and over until the object goes.
class CircleScaleEffect : public engine::Component {
public:
    CircleScaleEffect() = default;
    CircleScaleEffect(const CircleScaleEffect&) = default;

    void Start() override { StartCoroutine(Pulse()); }

    bool IsPulsing() const { return _pulsing; }

private:
    engine::Routine Pulse();

    bool _pulsing = false;
};

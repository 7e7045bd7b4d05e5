#pragma once

#include "field/effects/TimedSelfDestroyer.h"

// Removes its object once the last clip its animator's controller lists has had time to play.
class ObjectAnimatorDestroyer : public TimedSelfDestroyer {
public:
    ObjectAnimatorDestroyer() = default;
    ObjectAnimatorDestroyer(const ObjectAnimatorDestroyer&) = default;

protected:
    // The controller's last clip's length; 0 when it lists none (the object goes a frame later).
    float Lifetime() const override;
};

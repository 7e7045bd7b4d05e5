#pragma once

#include "field/effects/TimedSelfDestroyer.h"

// Removes its object once the default clip of the object's legacy animation has played.
class ObjectAnimDestroyer : public TimedSelfDestroyer {
public:
    ObjectAnimDestroyer() = default;
    ObjectAnimDestroyer(const ObjectAnimDestroyer&) = default;

protected:
    // The default clip's length; 0 without an animation or a clip.
    float Lifetime() const override;
};

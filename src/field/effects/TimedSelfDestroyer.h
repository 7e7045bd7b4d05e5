#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// Base of the effects that remove their object once their clip or particles are over: when the object
// starts, it waits the effect's length and then destroys the object.
class TimedSelfDestroyer : public engine::Component {
public:
    void Start() override;

protected:
    TimedSelfDestroyer() = default;
    TimedSelfDestroyer(const TimedSelfDestroyer&) = default;

    // Seconds to wait, read when the object starts.
    virtual float Lifetime() const = 0;
    // Destroys the object.
    virtual void DestroyNow();

private:
    engine::Routine DestroyAfter(float seconds);
};

#pragma once

#include "engine/scene/Component.h"

// The root of every screen element. Opening an element is activating its own object; closing it is
// deactivating it.
class Element : public engine::Component {
public:
    virtual void Enable();
    virtual void Disable();

protected:
    Element() = default;
    Element(const Element&) = default;

    // True while the element goes away with its object or with the application: disabling handlers then only
    // let go of what they hold and start nothing new (no follow-up, no start-up step).
    bool IsTearingDown() const;
};

#pragma once

class IAnchorParameters;

// Capability: the hawser anchor.
class IAnchor {
public:
    virtual ~IAnchor() = default;

    // Sets the anchor up from the level's parameters (its target, pose, wheel and rope).
    virtual void Construct(const IAnchorParameters& parameterContainer) = 0;
};

#pragma once

// Capability: the row, cross and mine boosters.
class IBooster {
public:
    virtual ~IBooster() = default;
};

#pragma once

#include <vector>

namespace engine {
class Label;
}

// Capability: the locked pet lifebuoy.
class IPetBuoyLocked {
public:
    virtual ~IPetBuoyLocked() = default;

    // The counters that show each lock's amount to collect (a destroyed one reads null).
    virtual std::vector<engine::Label*> TextAmountToCollectCounter() const = 0;
};

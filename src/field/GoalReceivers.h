#pragma once

#include <optional>
#include <string>
#include <vector>

class IGoalIconReceiver;

// The goal counters that field objects report collected objects to, looked up by goal id.
class GoalReceivers {
public:
    // The registered counters of the goal id that still take icons, in registration order (possibly none);
    // nothing when nobody registered for the id.
    static std::optional<std::vector<IGoalIconReceiver*>> Of(const std::string& goalStringId);
};

#pragma once

#include <string>

// Shortcuts to named events by id. The first use of an id caches its variables for the rest of the run.
class QelInvokerMethods {
public:
    static void Invoke(const std::string& invokerId);
    // Sets the Int of the event's first variable to `value`, then invokes with the event's own variables as
    // data, so every subscriber reads `value`. Throws std::logic_error for an event without variables.
    static void Invoke(const std::string& invokerId, int value);
};

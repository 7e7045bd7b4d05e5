#pragma once

namespace OrvModules::Analytics {

// Held active by a tracker that knows the coming pause is its own doing (a store page, a share sheet), so
// the session goes on through it.
struct SessionInterruptionToken {
    bool isActive = false;
};

}  // namespace OrvModules::Analytics

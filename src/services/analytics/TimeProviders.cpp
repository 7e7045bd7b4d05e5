/*
 * Reads the engine runtime's clock as Unix seconds and returns it as a DateTime, through one
 * instance built on first use.
 */
#include "services/analytics/TimeProviders.h"

#include "engine/runtime/Runtime.h"

namespace OrvModules::Analytics {

const UtcNowProvider& UtcNowProvider::Shared() {
    static const UtcNowProvider shared;
    return shared;
}

DateTime UtcNowProvider::time() const {
    return DateTime::FromUnixSeconds(engine::Runtime::Require().GetClock().UtcNowUnixSeconds());
}

}  // namespace OrvModules::Analytics

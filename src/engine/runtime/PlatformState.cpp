/*
 * Picks which PlatformState the callers share: the current runtime's, created on demand, or a
 * static fallback.
 */
#include "engine/runtime/PlatformState.h"

#include "engine/runtime/Runtime.h"

namespace engine {

PlatformState& PlatformState::Current() {
    if (Runtime* runtime = Runtime::Current()) return runtime->GetOrAddSystem<PlatformState>();
    static PlatformState processWide;
    return processWide;
}

}  // namespace engine

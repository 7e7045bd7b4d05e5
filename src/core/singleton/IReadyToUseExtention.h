#pragma once

#include "core/events/Delegate.h"
#include "core/singleton/IReadyToUse.h"

// The readiness registry: for every IReadyToUse object a ready flag (false when first seen) and a waiting
// list of actions. Main thread only.
class IReadyToUseExtention {
public:
    using Action = Delegate<void()>;

    static bool IsReadyToUse(const IReadyToUse& rdyToUseInstance);

    // Runs the action now if the object is ready; otherwise queues it, once: an equal action (same method
    // on the same target, or the same callable) already waiting is not queued again.
    static void CallIfOrWhenIsReadyToUse(const IReadyToUse& rdyToUseInstance, Action action);

    // Stores the flag. When it is true, runs the waiting actions in the order queued. Each action leaves the
    // list before it runs, so an action that throws stops the drain without making the ones before it run
    // again; the exception reaches the caller and the actions after it stay queued for the next true. The
    // drain also stops when an action sets the flag back to false.
    static void ChangeReadyToUseStatus(const IReadyToUse& rdyToUseInstance, bool newStatus);

private:
    friend class IReadyToUse;
    // Called when an object is destroyed.
    static void Forget(const IReadyToUse& rdyToUseInstance);
};

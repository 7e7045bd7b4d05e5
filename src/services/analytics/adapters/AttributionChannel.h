#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "services/clients/AdjustTypes.h"

namespace OrvModules::Analytics {

// Carries attribution changes from the attribution client's threads to the main thread. The client's
// callback only records the change and completes the current completion source; the main-thread loop
// awaits that source, takes every change that came, and arms a new source. Changes that come while the
// loop is busy wait for its next round instead of being lost.
class AttributionChannel {
public:
    // Any thread.
    void Post(const ServiceClients::AdjustAttribution& attribution);

    // Main thread: a task that completes once a change is waiting (at once when one already is).
    engine::Task<> NextChange();
    // Main thread: the waiting changes, in arrival order.
    std::vector<ServiceClients::AdjustAttribution> TakeAll();

private:
    std::mutex _mutex;
    std::deque<ServiceClients::AdjustAttribution> _waiting;
    std::optional<engine::TaskCompletionSource<>> m_attributionChangedCompletion;
};

}  // namespace OrvModules::Analytics

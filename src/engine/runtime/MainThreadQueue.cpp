/*
 * Collects jobs from other threads in one mutex-guarded list, which Drain empties and runs.
 */
#include "engine/runtime/MainThreadQueue.h"

#include "engine/runtime/ErrorBoundary.h"

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& Jobs() {
    static std::vector<std::function<void()>> jobs;
    return jobs;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> job) {
    std::lock_guard lock(QueueMutex());
    Jobs().push_back(std::move(job));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(QueueMutex());
        // Taking the list under the lock and running it unlocked lets a job call Post without
        // deadlocking, and keeps posters from waiting on slow jobs.
        jobs.swap(Jobs());
    }
    for (auto& job : jobs) RunGuarded("Main-thread job", job);
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(QueueMutex());
    return Jobs().size();
}

}  // namespace engine

#include "engine/async/MainThreadInbox.h"

#include "engine/async/TaskScheduler.h"
#include "engine/runtime/MainThreadQueue.h"

namespace engine {

std::shared_ptr<MainThreadInbox> MainThreadInbox::Current() { return TaskScheduler::Current().Inbox(); }

void MainThreadInbox::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        if (_closed) return;  // the job is destroyed on leaving, outside the lock
        _jobs.push_back(std::move(job));
    }
    // The queue only holds a weak link, so nothing of the job outlives the inbox.
    MainThreadQueue::Post([weak = weak_from_this()] {
        if (auto inbox = weak.lock()) inbox->RunNext();
    });
}

void MainThreadInbox::RunNext() {
    std::function<void()> job;
    {
        std::lock_guard lock(_mutex);
        if (_jobs.empty()) return;
        job = std::move(_jobs.front());
        _jobs.pop_front();
    }
    job();
}

void MainThreadInbox::Close() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _closed = true;
        dropped.swap(_jobs);
    }
    // Destroying a job may post again (a dropped coroutine cancels its task); those are refused above.
}

}  // namespace engine

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

// Jobs for the main thread that belong to the running runtime. A posted job runs through the
// MainThreadQueue at the start of a later frame; jobs still waiting when the runtime shuts down are
// destroyed without running, so what they own (suspended coroutines above all) is released with the
// runtime instead of lingering in the process-wide queue.
class MainThreadInbox : public std::enable_shared_from_this<MainThreadInbox> {
public:
    // The inbox of the running runtime, made on first use. Main thread only; throws without a runtime.
    static std::shared_ptr<MainThreadInbox> Current();

    // Any thread. Once closed, the job is destroyed at once without running.
    void Post(std::function<void()> job);
    // Destroys every waiting job and refuses later ones.
    void Close();

private:
    void RunNext();

    std::mutex _mutex;
    std::deque<std::function<void()>> _jobs;
    bool _closed = false;
};

}  // namespace engine

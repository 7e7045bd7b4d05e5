#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from anywhere. The runtime drains it at the start of every frame, before
// input, each job inside the error boundary; a job posted while draining runs in the next frame.
class MainThreadQueue {
public:
    static void Post(std::function<void()> job);
    // Runs what was posted before this call. Main thread only.
    static void Drain();
    static size_t Pending();
};

}  // namespace engine

#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "engine/net/HttpResponse.h"

namespace engine {

class HttpWorker;

// A request on its way. It becomes done on the main thread, in a later frame than the one that sent it,
// right before its completion callback runs; Response() is valid from then on. Main thread only, except
// Abort, which any thread may call.
class HttpOperation : public std::enable_shared_from_this<HttpOperation> {
public:
    explicit HttpOperation(std::weak_ptr<HttpWorker> worker) : _worker(std::move(worker)) {}

    bool IsDone() const { return _done; }
    const HttpResponse& Response() const { return _response; }

    // Stops the transfer; the operation then completes with a network error "Request aborted" (unless its
    // response was already on the way to the main thread).
    void Abort();
    bool AbortRequested() const { return _abortRequested; }

private:
    friend class HttpWorker;

    void Complete(HttpResponse response);

    std::weak_ptr<HttpWorker> _worker;
    std::atomic<bool> _abortRequested = false;
    std::atomic<bool> _done = false;
    HttpResponse _response;
};

}  // namespace engine

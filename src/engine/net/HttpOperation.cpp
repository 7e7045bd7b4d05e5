/*
 * Passes an abort to the worker and stores the final response.
 */
#include "engine/net/HttpOperation.h"

#include "engine/net/HttpWorker.h"

namespace engine {

void HttpOperation::Abort() {
    // The exchange lets only the first caller through.
    if (_done || _abortRequested.exchange(true)) return;
    if (auto worker = _worker.lock()) worker->RequestAbort(shared_from_this());
}

void HttpOperation::Complete(HttpResponse response) {
    // Stored before _done is set, so a finished operation has its response.
    _response = std::move(response);
    _done = true;
}

}  // namespace engine

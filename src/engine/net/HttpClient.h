#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class HttpWorker;

// HTTP over libcurl that never blocks the frame: Send only hands the request to a worker thread, and the
// completion runs on the main thread at the start of a later frame. Owned by the runtime (Current()) or
// by whoever constructs one while a runtime runs; going away aborts what is still in flight, whose
// completions are then dropped. Main thread only.
class HttpClient final : public RuntimeSystem {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    // The runtime's client, added on first use.
    static HttpClient& Current();

    std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback onComplete = {});
    // The response as a task; awaiting it resumes in a later frame.
    Task<HttpResponse> SendAsync(HttpRequest request);

private:
    std::shared_ptr<HttpWorker> _worker;
};

}  // namespace engine

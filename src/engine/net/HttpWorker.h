#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/async/MainThreadInbox.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// The thread that runs every transfer of an HttpClient on one libcurl multi handle. The main thread
// hands requests and aborts over under a lock and wakes it; finished transfers go back through the
// inbox, so their completions run on the main thread in a later frame.
class HttpWorker : public std::enable_shared_from_this<HttpWorker> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpWorker(std::weak_ptr<MainThreadInbox> inbox);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(HttpRequest request, std::shared_ptr<HttpOperation> operation, Callback onComplete);
    void RequestAbort(std::shared_ptr<HttpOperation> operation);
    // Aborts what is in flight and ends the thread. Idempotent.
    void Stop();

private:
    struct Transfer;

    void Run();
    void StartTransfer(std::unique_ptr<Transfer> transfer);
    void FinishTransfer(Transfer& transfer, int curlCode);
    void Deliver(Transfer& transfer, HttpResponse response);

    std::weak_ptr<MainThreadInbox> _inbox;
    void* _multi = nullptr;  // CURLM, kept out of the header

    std::mutex _mutex;
    std::vector<std::unique_ptr<Transfer>> _submitted;
    std::vector<std::shared_ptr<HttpOperation>> _aborts;
    bool _stopping = false;
    std::thread _thread;

    std::vector<std::unique_ptr<Transfer>> _active;  // worker thread only
};

}  // namespace engine

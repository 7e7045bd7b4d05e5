/*
 * Pairs each request with an operation and submits both to the worker, which is built with the
 * main thread's inbox.
 */
#include "engine/net/HttpClient.h"

#include "engine/async/MainThreadInbox.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/net/HttpWorker.h"
#include "engine/runtime/Runtime.h"

namespace engine {

HttpClient::HttpClient() : _worker(std::make_shared<HttpWorker>(MainThreadInbox::Current())) {}

// Operations hold the worker only weakly, so an Abort after this finds nothing to signal once it
// is gone.
HttpClient::~HttpClient() { _worker->Stop(); }

HttpClient& HttpClient::Current() { return Runtime::Require().GetOrAddSystem<HttpClient>(); }

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request, Callback onComplete) {
    auto operation = std::make_shared<HttpOperation>(_worker);
    _worker->Submit(std::move(request), operation, std::move(onComplete));
    return operation;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    TaskCompletionSource<HttpResponse> source;
    // The callback keeps its own copy of the source, so the task can complete after this method
    // returns.
    Send(std::move(request), [source](const HttpResponse& response) { source.TrySetResult(response); });
    return source.GetTask();
}

}  // namespace engine

/*
 * Runs HTTP requests on one background thread and hands their results to the main-thread inbox.
 * Callers only touch the queues and the stop flag behind _mutex; a wake-up then makes Run take the
 * queues over. StartTransfer configures a request and adds it to the multi handle, the libcurl
 * callbacks fill its Transfer, and FinishTransfer turns the outcome into a response for Deliver.
 * Requests that fail in Configure go straight to Deliver, so they report back the same way. Stop
 * must have joined the thread before the multi handle is destroyed.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>

namespace engine {
namespace {

// curl_global_init applies to the whole process, so several workers share one call; a thread that
// arrives during it waits until it is done.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A CR or LF inside a value would end the header line early and turn the rest into a header of its
// own.
bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Accepts printable ASCII without space or colon. Bytes above 127 fail either way: they are
// negative where char is signed and too large where it is not.
bool IsHeaderName(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c > ' ' && c < 127 && c != ':';
    });
}

bool HasHeader(const HttpRequest::Pairs& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) {
        // The four-iterator form also compares lengths, so a name that is only a prefix of the
        // other does not match.
        return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                          [](char a, char b) {
                              // tolower is undefined for negative values other than EOF, hence the
                              // cast to unsigned char.
                              return std::tolower(static_cast<unsigned char>(a)) ==
                                     std::tolower(static_cast<unsigned char>(b));
                          });
    });
}

}  // namespace

// One request with the libcurl state that serves it. libcurl keeps raw pointers to this object,
// its error buffer and its request body, so it must stay at one address while the transfer runs;
// that is why it is passed around in a unique_ptr.
struct HttpWorker::Transfer {
    HttpRequest request;
    std::shared_ptr<HttpOperation> operation;
    Callback onComplete;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::vector<std::uint8_t> body;
    std::string statusLine;
    bool bodyTooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Also runs for a transfer that was never configured or failed halfway: easy may be null, and
    // freeing a null list does nothing. The handle goes first because it refers to the header
    // list.
    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // The limit is checked before the chunk is stored, so body never grows past it. With a
        // limit of 100 and 90 bytes held, a chunk of 20 is refused whole.
        if (transfer.body.size() + bytes > transfer.request.maxBodyBytes) {
            transfer.bodyTooLarge = true;
            return 0;  // makes libcurl stop with a write error
        }
        transfer.body.insert(transfer.body.end(), data, data + bytes);
        return bytes;
    }

    // Keeps the last status line (after redirects) for the text of an HTTP error.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        // libcurl does not null-terminate header data, so the length has to be given.
        std::string line(data, bytes);
        if (line.rfind("HTTP/", 0) == 0) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
            transfer.statusLine = std::move(line);
        }
        return bytes;
    }

    // Sets up the easy handle; an error text when the request cannot be sent as it stands.
    std::string Configure() {
        // These checks come before the handle is created, so a rejected request leaves easy null
        // and has touched no libcurl state.
        for (const auto& [name, value] : request.headers) {
            if (!IsHeaderName(name) || HasLineBreak(value)) return "Invalid request header '" + name + "'";
        }
        if (request.method != "GET" && request.method != "POST") {
            return "Unsupported request method '" + request.method + "'";
        }
        easy = curl_easy_init();
        if (easy == nullptr) return "Cannot create a transfer";
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // the worker thread must never get a signal
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // libcurl counts in milliseconds: 30 seconds become 30000. Zero or a negative value sets
        // nothing, which leaves the whole transfer without a time limit.
        if (request.timeoutSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds) * 1000L);
        }
        if (request.method == "POST") {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes; without it libcurl would measure
            // it with strlen. CURLOPT_POSTFIELDS does not copy the data, so request.body must not
            // change or go away until the transfer ends.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            // A Content-Type among the caller's own headers wins, in whatever case it is written.
            // The added one joins request.headers so that the loop below sends it with the others.
            if (!request.contentType.empty() && !HasHeader(request.headers, "Content-Type")) {
                request.headers.emplace_back("Content-Type", request.contentType);
            }
        }
        for (const auto& [name, value] : request.headers) {
            // "Name;" is libcurl's way of sending a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // The append copies the line. On failure it returns null and leaves the old list
            // alone, so headers is replaced only on success and the destructor can still free it.
            curl_slist* extended = curl_slist_append(headers, line.c_str());
            if (extended == nullptr) return "Cannot add a request header";
            headers = extended;
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        return {};
    }
};

HttpWorker::HttpWorker(std::weak_ptr<MainThreadInbox> inbox) : _inbox(std::move(inbox)) {
    InitCurlOnce();
    _multi = curl_multi_init();
}

// Stop joins the thread, and Run empties _active before it returns, so no easy handle is still
// attached when the multi handle is cleaned up.
HttpWorker::~HttpWorker() {
    Stop();
    curl_multi_cleanup(_multi);
}

void HttpWorker::Submit(HttpRequest request, std::shared_ptr<HttpOperation> operation, Callback onComplete) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->operation = std::move(operation);
    transfer->onComplete = std::move(onComplete);
    {
        std::lock_guard lock(_mutex);
        if (!_stopping) {
            _submitted.push_back(std::move(transfer));
            // The thread starts with the first request. Doing this under the lock that guards
            // _stopping means that no thread can appear once Stop has set the flag.
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
    }
    curl_multi_wakeup(_multi);
}

// Only queues the wish; Run looks the operation up among the active transfers. If it has already
// finished, nothing is found and the abort has no effect.
void HttpWorker::RequestAbort(std::shared_ptr<HttpOperation> operation) {
    {
        std::lock_guard lock(_mutex);
        _aborts.push_back(std::move(operation));
    }
    curl_multi_wakeup(_multi);
}

// Waits for the worker to finish, so it must not be called on the worker thread itself. A second
// call finds no joinable thread and returns.
void HttpWorker::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(_multi);
    if (_thread.joinable()) _thread.join();
}

void HttpWorker::Run() {
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> submitted;
        std::vector<std::shared_ptr<HttpOperation>> aborts;
        bool stopping = false;
        {
            // Swapping keeps the lock short: callers never wait for network work.
            std::lock_guard lock(_mutex);
            submitted.swap(_submitted);
            aborts.swap(_aborts);
            stopping = _stopping;
        }
        // New transfers start before aborts are handled, so a request submitted and aborted within
        // the same round is found in _active. When stopping, they are likewise started first and
        // then reported as aborted.
        for (auto& transfer : submitted) StartTransfer(std::move(transfer));
        for (const auto& operation : aborts) {
            const auto found = std::find_if(_active.begin(), _active.end(),
                                            [&](const auto& transfer) { return transfer->operation == operation; });
            if (found != _active.end()) FinishTransfer(**found, CURLE_ABORTED_BY_CALLBACK);
        }
        if (stopping) {
            while (!_active.empty()) FinishTransfer(*_active.front(), CURLE_ABORTED_BY_CALLBACK);
            return;
        }

        int running = 0;
        curl_multi_perform(_multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            // The result is read before the call, since removing the handle inside FinishTransfer
            // invalidates the message.
            FinishTransfer(*reinterpret_cast<Transfer*>(owner), message->data.result);
        }
        // Sleeps until there is socket activity, a wake-up or one second has passed. A wake-up
        // sent before the poll begins is remembered, so work queued after the swap above is not
        // left waiting.
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
}

void HttpWorker::StartTransfer(std::unique_ptr<Transfer> transfer) {
    const std::string problem = transfer->Configure();
    if (!problem.empty()) {
        HttpResponse response;
        response.isNetworkError = true;
        response.error = problem;
        Deliver(*transfer, std::move(response));
        return;
    }
    curl_multi_add_handle(_multi, transfer->easy);
    _active.push_back(std::move(transfer));
}

// Builds the response, detaches the handle and destroys the transfer, so the reference is dead
// once this returns. The causes are tested from the most specific to the most general: an
// oversized body also shows up as a libcurl write error, and a status of 400 or more counts as an
// HTTP error only if the transfer itself succeeded.
void HttpWorker::FinishTransfer(Transfer& transfer, int curlCode) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    const auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.isNetworkError = true;
        response.isAborted = true;
        response.error = "Request aborted";
    } else if (transfer.bodyTooLarge) {
        response.isNetworkError = true;
        response.error = "Response body exceeds " + std::to_string(transfer.request.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.isNetworkError = true;
        // libcurl may leave the buffer empty for some failures; the general text for the code then
        // stands in.
        response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
    } else if (response.responseCode >= 400) {
        response.isHttpError = true;
        response.error = transfer.statusLine.empty() ? "HTTP error " + std::to_string(response.responseCode)
                                                     : transfer.statusLine;
    }
    // Whatever arrived is kept, so an HTTP error still carries its body and a broken transfer its
    // partial one.
    response.body = std::move(transfer.body);
    // The handle has to leave the multi handle before the erase below destroys it.
    curl_multi_remove_handle(_multi, transfer.easy);
    Deliver(transfer, std::move(response));

    const auto found = std::find_if(_active.begin(), _active.end(),
                                    [&](const auto& active) { return active.get() == &transfer; });
    if (found != _active.end()) _active.erase(found);
}

// Moves the operation and callback out of the transfer, so it can be called only once for each. If
// the inbox is already gone, the response is dropped and no callback runs.
void HttpWorker::Deliver(Transfer& transfer, HttpResponse response) {
    auto inbox = _inbox.lock();
    if (!inbox) return;
    inbox->Post([operation = std::move(transfer.operation), onComplete = std::move(transfer.onComplete),
                 response = std::move(response)]() mutable {
        operation->Complete(std::move(response));
        // The response has been moved into the operation by now, so the callback gets it from
        // there.
        if (onComplete) onComplete(operation->Response());
    });
}

}  // namespace engine

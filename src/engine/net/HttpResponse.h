#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The outcome of a request. A network error (no connection, time-out, abort, a broken transfer) and an
// HTTP error (a response with status 400 or more) are told apart; error holds the reason for either.
struct HttpResponse {
    long responseCode = 0;  // 0 when no response arrived
    bool isNetworkError = false;
    bool isHttpError = false;
    bool isAborted = false;
    std::string error;
    std::vector<std::uint8_t> body;

    bool Succeeded() const { return !isNetworkError && !isHttpError; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// What to send. Build one with Get or PostForm (or Post for a body of your own), then add headers.
struct HttpRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string method = "GET";
    std::string url;
    Pairs headers;
    std::string body;         // POST only
    std::string contentType;  // POST only
    // Whole seconds from the start until the request gives up with a network error; 0 waits as long as
    // the connection lives.
    int timeoutSeconds = 0;
    // A response body larger than this ends the request with a network error instead of filling memory.
    std::size_t maxBodyBytes = 64u * 1024u * 1024u;

    static HttpRequest Get(std::string url);
    // A form post: the fields URL-encoded as application/x-www-form-urlencoded, in the given order.
    static HttpRequest PostForm(std::string url, const Pairs& fields);
    static HttpRequest Post(std::string url, std::string body,
                            std::string contentType = "application/x-www-form-urlencoded");

    HttpRequest& SetRequestHeader(std::string name, std::string value);
    HttpRequest& SetTimeout(int seconds);

    // Percent-encodes everything but the unreserved characters (letters, digits, "-._~").
    static std::string UrlEncode(std::string_view text);
};

}  // namespace engine

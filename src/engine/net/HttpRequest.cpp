/*
 * Fills in request values and encodes form fields; nothing is sent or checked here. The setters
 * return the request itself so that calls can be chained.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const Pairs& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The body is empty only before the first field, since each field adds at least "=". The
        // pairs {a, 1} and {b, x y} give "a=1&b=x%20y".
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    return Post(std::move(url), std::move(body));
}

HttpRequest& HttpRequest::SetRequestHeader(std::string name, std::string value) {
    // Appends without looking for the name, so setting a header twice leaves both entries.
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

HttpRequest& HttpRequest::SetTimeout(int seconds) {
    timeoutSeconds = seconds;
    return *this;
}

std::string HttpRequest::UrlEncode(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // Unsigned, because a negative char would shift to a negative index into Hex.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded += c;
        } else {
            // Works byte by byte, so a two-byte UTF-8 character such as C3 A9 becomes "%C3%A9".
            encoded += '%';
            encoded += Hex[byte >> 4];
            encoded += Hex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace engine

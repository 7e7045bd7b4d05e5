#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web addresses (link buttons, the store page) in the system's browser or store, but only for the
// allowed schemes ("https", "http" and the store's "market" unless set) and only well-formed addresses.
class UrlOpener {
public:
    using Handler = std::function<bool(const std::string& url)>;

    // Hands the address to the handler when it is allowed; returns whether it was handed on and accepted.
    // A refused address is logged with the reason.
    static bool Open(std::string_view url);
    // Empty when the address may be opened; otherwise why not.
    static std::string Check(std::string_view url);

    static void SetAllowedSchemes(std::vector<std::string> schemes);
    static const std::vector<std::string>& AllowedSchemes();
    // Replaces what opening does (tests, headless runs); an empty handler restores the default, which asks
    // SDL to open the address (store addresses become the store's web page) and, in headless runs, only logs.
    static void SetHandler(Handler handler);

    // The store's address as a web page a desktop can open ("market://details?id=X" -> its https page);
    // other addresses come back unchanged.
    static std::string DesktopAddress(const std::string& url);
};

}  // namespace engine

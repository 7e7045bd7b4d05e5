/*
 * Validates an address, then passes it to the installed handler or, without one, to SDL. Open runs
 * Check first, so a handler sees only addresses that passed it. The handler and the allowed
 * schemes live in PlatformState.
 */
#include "engine/runtime/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/runtime/Debug.h"
#include "engine/runtime/PlatformState.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr size_t MaxLength = 2048;

std::string Lower(std::string_view s) {
    // The cast to unsigned char below matters: std::tolower is undefined for negative values,
    // which bytes above 0x7f can be as plain char.
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// For the log: short, and without characters that would break the line.
std::string Shown(std::string_view url) {
    std::string out;
    for (char c : url.substr(0, 120)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return url.size() > 120 ? out + "..." : out;
}

bool DefaultHandler(const std::string& url) {
    Runtime* runtime = Runtime::Current();
    // Headless runs report success without opening anything; an installed handler bypasses this
    // function and is called even then.
    if (runtime != nullptr && runtime->Options().headless) {
        Debug::Log("Open URL (headless, not opened): " + url);
        return true;
    }
    if (SDL_OpenURL(UrlOpener::DesktopAddress(url).c_str()) != 0) {
        Debug::LogError("Cannot open '" + Shown(url) + "': " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

// Tests run from cheap to specific and the first failure gives the reason. Length is counted in
// bytes, and bytes above 0x7f pass the character test.
std::string UrlOpener::Check(std::string_view url) {
    if (url.empty()) return "the address is empty";
    if (url.size() > MaxLength)
        return "the address is longer than " + std::to_string(MaxLength) + " characters";
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return "the address holds spaces or control characters";
    // scheme = letter *(letter / digit / "+" / "-" / "."), then ':'
    size_t colon = url.find(':');
    // The scheme must start with a letter, so a colon in first place or a leading digit fails.
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return "the address has no scheme";
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return "the address has no scheme";
    // Both sides are lowered, so "HTTPS" matches an allowed "https". An empty list of schemes
    // refuses every address.
    std::string scheme = Lower(url.substr(0, colon));
    const auto& allowed = AllowedSchemes();
    if (std::find_if(allowed.begin(), allowed.end(),
                     [&](const std::string& s) { return Lower(s) == scheme; }) == allowed.end())
        return "the scheme '" + scheme + "' is not allowed";
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/') return "the address names no host";
    return {};
}

bool UrlOpener::Open(std::string_view url) {
    if (std::string why = Check(url); !why.empty()) {
        Debug::LogWarning("Refusing to open '" + Shown(url) + "': " + why);
        return false;
    }
    const Handler& handler = PlatformState::Current().urlHandler;
    return handler ? handler(std::string(url)) : DefaultHandler(std::string(url));
}

void UrlOpener::SetAllowedSchemes(std::vector<std::string> schemes) {
    PlatformState::Current().allowedUrlSchemes = std::move(schemes);
}

const std::vector<std::string>& UrlOpener::AllowedSchemes() {
    return PlatformState::Current().allowedUrlSchemes;
}

void UrlOpener::SetHandler(Handler handler) {
    PlatformState::Current().urlHandler = std::move(handler);
}

std::string UrlOpener::DesktopAddress(const std::string& url) {
    constexpr std::string_view Store = "market://details?";
    // The prefix is compared without regard to case, but what follows it, such as "id=X", is
    // copied untouched.
    if (Lower(std::string_view(url).substr(0, Store.size())) != Store) return url;
    return "https://play.google.com/store/apps/details?" + url.substr(Store.size());
}

}  // namespace engine

/*
 * Converts the two analytics enumerations to text, and progression events back from it. Values
 * without a name come out as their number.
 */
#include <array>
#include <charconv>
#include <utility>

#include "services/analytics/EProgressionEvent.h"
#include "services/analytics/ETrackingEndpoint.h"

namespace OrvModules::Analytics {

namespace {

// Serves both directions: an event missing here would be named by its number and not be parsed at
// all.
constexpr std::array<std::pair<EProgressionEvent, std::string_view>, 3> ProgressionNames{{
    {EProgressionEvent::D3PROGRESSION_TOP_5, "D3PROGRESSION_TOP_5"},
    {EProgressionEvent::D3PROGRESSION_TOP_20, "D3PROGRESSION_TOP_20"},
    {EProgressionEvent::D3PROGRESSION_TOP_50, "D3PROGRESSION_TOP_50"},
}};

}  // namespace

std::string NameOf(ETrackingEndpoint endpoint) {
    switch (endpoint) {
        case ETrackingEndpoint::AMPLITUDE:
            return "AMPLITUDE";
        case ETrackingEndpoint::FIREBASE:
            return "FIREBASE";
        case ETrackingEndpoint::ADJUST:
            return "ADJUST";
    }
    // Reached only by a value cast from outside the named ones, such as 1.
    return std::to_string(static_cast<std::int32_t>(endpoint));
}

std::string NameOf(EProgressionEvent event) {
    for (const auto& [value, name] : ProgressionNames) {
        if (value == event) return std::string(name);
    }
    return std::to_string(static_cast<std::int32_t>(event));
}

// Tries the exact, case-sensitive name first, then a decimal number.
std::optional<EProgressionEvent> ParseProgressionEvent(std::string_view name) {
    for (const auto& [value, valueName] : ProgressionNames) {
        if (name == valueName) return value;
    }
    std::int32_t number = 0;
    const auto result = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole text must be used up: "3005" gives D3PROGRESSION_TOP_5, while "3005x" stops early
    // and "3006" parses but matches no entry, so both give nothing. Numbers too large for 32 bits
    // fail through ec.
    if (result.ec == std::errc() && result.ptr == name.data() + name.size()) {
        for (const auto& entry : ProgressionNames) {
            if (static_cast<std::int32_t>(entry.first) == number) return entry.first;
        }
    }
    return std::nullopt;
}

}  // namespace OrvModules::Analytics

/*
 * Converts text to int; Parse does the work, and the other two differ only in how they treat a
 * failure.
 */
#include "tools/DecimalText.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace DecimalText {

std::optional<int> Parse(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Out-of-range numbers set error; "12a" stops before the end and is refused too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int ParseOrZero(std::string_view text) { return Parse(text).value_or(0); }

int Require(std::string_view text) {
    if (const auto value = Parse(text)) return *value;
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole decimal number");
}

}  // namespace DecimalText

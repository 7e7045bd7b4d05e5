/*
 * Turns flags and numbers into text and reads numbers back, without regard to the process locale.
 */
#include "services/common/TextForm.h"

#include <charconv>
#include <cmath>

namespace services {

namespace {

template <class T>
std::string Shortest(T value) {
    // These come first because to_chars would spell them nan and inf.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // T stays float for a float: 0.1f gives 0.1, where widening it to double first would give
    // 0.10000000149011612. The shortest form of a double needs at most 24 characters, so the
    // buffer cannot run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string BoolText(bool value) {
    return value ? "True" : "False";
}
std::string NumberText(double value) {
    return Shortest(value);
}
std::string NumberText(float value) {
    return Shortest(value);
}
std::string NumberText(std::int64_t value) {
    return std::to_string(value);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, so 12abc is refused, as is 1e999, which is out of
    // range.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace services

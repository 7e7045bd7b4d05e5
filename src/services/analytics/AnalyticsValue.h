#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace OrvModules::Analytics {

// One value of an event's data or of a user property: nothing, a flag, a number or a text.
using AnalyticsValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

inline bool IsNothing(const AnalyticsValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

// The value's default text form: numbers and flags as the platform writes them ("12", "4.99", "True"),
// texts as they are; nothing for a missing value.
std::optional<std::string> TextOf(const AnalyticsValue& value);

}  // namespace OrvModules::Analytics

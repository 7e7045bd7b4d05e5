#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// The platform's default text forms, which the services' stored records and messages use: flags as
// "True"/"False", numbers in their shortest form that reads back to the same value.
std::string BoolText(bool value);
std::string NumberText(double value);
std::string NumberText(float value);
std::string NumberText(std::int64_t value);

// The whole text as a decimal floating-point number (blanks around it allowed); nothing otherwise.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace services

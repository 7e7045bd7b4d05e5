#pragma once

#include <optional>
#include <string_view>

// The tools' fields take whole decimal numbers: an optional sign and digits, nothing else, within int.
namespace DecimalText {

std::optional<int> Parse(std::string_view text);
// The number, or 0 when the text is not one.
int ParseOrZero(std::string_view text);
// The number; throws std::invalid_argument naming the text when it is not one.
int Require(std::string_view text);

}  // namespace DecimalText

#pragma once

#include <string_view>

namespace OrvModules::Analytics {

// How a missing value is written where only texts can be kept.
inline constexpr std::string_view STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

}  // namespace OrvModules::Analytics

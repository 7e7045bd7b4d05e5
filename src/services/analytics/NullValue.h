#pragma once

#include <string>
#include <string_view>

#include "services/analytics/AnalyticsValue.h"

namespace OrvModules::Analytics {

// How a missing value is written where only texts can be kept.
inline constexpr std::string_view STRING_NULL_VALUE = "__ANALYTICS_MODULE_NULL_VALUE";

// A stored text back as a value: nothing for the null text, the text otherwise.
inline AnalyticsValue FromStoredText(const std::string& text) {
    if (text == STRING_NULL_VALUE) return std::monostate{};
    return text;
}

}  // namespace OrvModules::Analytics

/*
 * Gives each kind of value its text by choosing a branch for the held type at compile time.
 */
#include "services/analytics/AnalyticsValue.h"

#include "services/common/TextForm.h"

namespace OrvModules::Analytics {

std::optional<std::string> TextOf(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<std::string> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                // A missing value gives no text at all, which callers can tell from an empty
                // string.
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Must be tested before the integral branch, because bool is an integral type too
                // and would be written as a number.
                return services::BoolText(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_integral_v<T>) {
                return services::NumberText(static_cast<std::int64_t>(held));
            } else {
                return services::NumberText(held);
            }
        },
        value);
}

}  // namespace OrvModules::Analytics

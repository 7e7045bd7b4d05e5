/*
 * Defines the answers a consent pop-up can give and their text for the log and analytics.
 */
#pragma once

#include <cstdint>
#include <string>

namespace OrvModules::UserConsent {

enum class EConsent : std::int32_t { DENY = 0, ACCEPT = 1, CANCEL = 2 };

// "DENY", "ACCEPT" or "CANCEL".
inline std::string NameOf(EConsent consent) {
    switch (consent) {
        case EConsent::DENY:
            return "DENY";
        case EConsent::ACCEPT:
            return "ACCEPT";
        case EConsent::CANCEL:
            return "CANCEL";
    }
    // Reached only by a value outside the enumerators: 7 cast to EConsent gives "7".
    return std::to_string(static_cast<std::int32_t>(consent));
}

}  // namespace OrvModules::UserConsent

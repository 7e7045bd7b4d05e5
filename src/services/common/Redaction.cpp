#include "services/common/Redaction.h"

namespace services {

std::string Redact(std::string_view identifier) {
    if (identifier.empty()) return {};
    constexpr std::size_t Shown = 4;
    // Short values would be readable from the prefix alone.
    if (identifier.size() <= Shown * 2) return "****";
    return std::string(identifier.substr(0, Shown)) + "****";
}

}  // namespace services

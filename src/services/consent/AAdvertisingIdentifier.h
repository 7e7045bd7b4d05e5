#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace OrvModules::UserConsent {

// Base of the sources of the device's advertising identifier. The identifier is cached in the key-value
// store once it is valid; an invalid one is fetched again at the next start.
class AAdvertisingIdentifier {
public:
    static constexpr std::string_view INVALID = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* PlayerPrefsKey = "CACHED ADVERTISING IDENTIFIER";

    virtual ~AAdvertisingIdentifier() = default;

    virtual bool isTrackingAllowed() const = 0;
    virtual engine::Task<> RequestTrackingAuthorizationAsync() = 0;

    // The cached identifier when it is valid; otherwise the platform's answer, which is then cached
    // (INVALID included). Keeps this object alive through the wait.
    engine::Task<std::string> GetAsync();

    // Not blank and not INVALID.
    static bool IsValid(std::string_view identifier);

protected:
    virtual engine::Task<std::string> GetInternal() = 0;
};

}  // namespace OrvModules::UserConsent

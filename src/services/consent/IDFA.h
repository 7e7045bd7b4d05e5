#pragma once

#include "services/consent/AAdvertisingIdentifier.h"

namespace OrvModules::UserConsent {

// The other phone platform's advertising identifier and its tracking authorisation. Kept so the module
// builds whole; this platform uses GAID. Its native entry points are services::TrackingAuthorizationLibrary.
class IDFA final : public AAdvertisingIdentifier {
public:
    enum class TrackingAuthorizationStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

    // Systems from this major version on ask the user before tracking.
    static constexpr int FirstVersionWithTrackingAuthorization = 14;

    bool isTrackingAllowed() const override;
    // Asks the user when the device has no valid identifier, the system asks users, and nobody has
    // answered yet; otherwise completes at once.
    engine::Task<> RequestTrackingAuthorizationAsync() override;

    static TrackingAuthorizationStatus GetTrackingAuthorizationStatus();

protected:
    engine::Task<std::string> GetInternal() override;
};

}  // namespace OrvModules::UserConsent

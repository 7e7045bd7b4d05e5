/*
 * Reads the advertising identifier and the tracking permission from the device provider and the
 * native authorisation library. From FirstVersionWithTrackingAuthorization on, the library's
 * status decides; below it, the provider's own flag does. Asking the user is a separate step that
 * completes when the library calls back.
 */
#include "services/consent/IDFA.h"

#include "engine/async/TaskCompletionSource.h"
#include "services/consent/IosDevice.h"
#include "services/platform/TrackingAuthorizationLibrary.h"

namespace OrvModules::UserConsent {

using services::TrackingAuthorizationLibrary;

IDFA::TrackingAuthorizationStatus IDFA::GetTrackingAuthorizationStatus() {
    // The native number is cast unchecked, so the enumerators must keep the library's numbering.
    return static_cast<TrackingAuthorizationStatus>(
        TrackingAuthorizationLibrary::GetTrackingAuthorizationStatusExtern());
}

bool IDFA::isTrackingAllowed() const {
    // An unknown system version counts as 0 and so takes the provider's flag.
    if (IosDevice::SystemMajorVersion() >= FirstVersionWithTrackingAuthorization) {
        return GetTrackingAuthorizationStatus() == TrackingAuthorizationStatus::AUTHORIZED;
    }
    return IosDevice::Provider().advertisingTrackingEnabled();
}

engine::Task<> IDFA::RequestTrackingAuthorizationAsync() {
    const bool needsAsking = !IsValid(IosDevice::Provider().advertisingIdentifier().value_or("")) &&
                             IosDevice::SystemMajorVersion() >= FirstVersionWithTrackingAuthorization &&
                             GetTrackingAuthorizationStatus() == TrackingAuthorizationStatus::NOT_DETERMINED;
    if (!needsAsking) co_return;
    engine::TaskCompletionSource<> replied;
    // The reply's status is dropped here; isTrackingAllowed reads it afresh from the library.
    TrackingAuthorizationLibrary::RequestTrackingAuthorizationExtern(
        [replied](int) { replied.TrySetResult(); });
    engine::Task<> reply = replied.GetTask();
    co_await reply;
}

engine::Task<std::string> IDFA::GetInternal() {
    // No identifier becomes an empty string, which IsValid rejects, so GetAsync asks again on its
    // next call.
    return engine::Task<std::string>::FromResult(IosDevice::Provider().advertisingIdentifier().value_or(""));
}

}  // namespace OrvModules::UserConsent

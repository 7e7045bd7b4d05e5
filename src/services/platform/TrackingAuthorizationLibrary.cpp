/*
 * Passes the status query and the authorisation request to the provider in the run's state. Both
 * go through Require, so a provider must be set before either call.
 */
#include "services/platform/TrackingAuthorizationLibrary.h"

#include <stdexcept>

#include "services/common/RunState.h"

namespace services {

namespace {

struct Installed {
    std::shared_ptr<TrackingAuthorizationLibrary::IProvider> provider;
};

// Turns a missing provider into an exception, so callers can use the result unchecked. The
// reference shares no ownership and is meant for immediate use.
TrackingAuthorizationLibrary::IProvider& Require() {
    const auto& provider = PerRun<Installed>().provider;
    if (provider == nullptr) {
        throw std::runtime_error("The tracking-authorisation library is not available on this platform");
    }
    return *provider;
}

}  // namespace

int TrackingAuthorizationLibrary::GetTrackingAuthorizationStatusExtern() {
    return Require().GetTrackingAuthorizationStatus();
}

void TrackingAuthorizationLibrary::RequestTrackingAuthorizationExtern(ReplyCallback reply) {
    Require().RequestTrackingAuthorization(std::move(reply));
}

void TrackingAuthorizationLibrary::SetProvider(std::shared_ptr<IProvider> provider) {
    PerRun<Installed>().provider = std::move(provider);
}

}  // namespace services

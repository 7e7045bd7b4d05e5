/*
 * Hands a request for the advertising identifier to the provider kept in the run's state, or logs
 * and returns false when none is installed.
 */
#include "services/platform/AdvertisingIdPlatform.h"

#include "engine/runtime/Debug.h"
#include "services/common/RunState.h"

namespace services {

namespace {

struct Installed {
    std::shared_ptr<AdvertisingIdPlatform::IProvider> provider;
};

}  // namespace

bool AdvertisingIdPlatform::RequestAdvertisingIdentifierAsync(Callback callback) {
    // The local shared_ptr keeps the provider alive until Request returns, even if SetProvider
    // replaces it meanwhile.
    const std::shared_ptr<IProvider> provider = PerRun<Installed>().provider;
    if (provider == nullptr) {
        engine::Debug::Log("[Advertising identifier] this platform offers no advertising identifier");
        return false;
    }
    return provider->Request(std::move(callback));
}

void AdvertisingIdPlatform::SetProvider(std::shared_ptr<IProvider> provider) {
    PerRun<Installed>().provider = std::move(provider);
}

}  // namespace services

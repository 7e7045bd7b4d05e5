/*
 * Holds the replaceable device provider in per-run state and derives the major system version from
 * its text.
 */
#include "services/consent/IosDevice.h"

#include <charconv>

#include "services/common/RunState.h"

namespace OrvModules::UserConsent {

namespace {

struct Installed {
    std::shared_ptr<IosDevice::IProvider> provider = std::make_shared<IosDevice::IProvider>();
};

}  // namespace

const IosDevice::IProvider& IosDevice::Provider() {
    return *services::PerRun<Installed>().provider;
}

void IosDevice::SetProvider(std::shared_ptr<IProvider> provider) {
    // Null puts the default provider back, so Provider() can dereference without a check.
    services::PerRun<Installed>().provider = provider ? std::move(provider) : std::make_shared<IProvider>();
}

int IosDevice::SystemMajorVersion() {
    const std::optional<std::string> version = Provider().systemVersion();
    if (!version) return 0;
    int major = 0;
    // Parsing stops at the first non-digit: "14.2" gives 14. Text that does not start with a
    // number leaves 0.
    std::from_chars(version->data(), version->data() + version->size(), major);
    return major;
}

}  // namespace OrvModules::UserConsent

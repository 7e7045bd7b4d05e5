#pragma once

#include <memory>
#include <optional>
#include <string>

namespace OrvModules::UserConsent {

// What the other phone platform tells of the device, through a replaceable provider. The default provider
// knows nothing: no system version, tracking off, no identifier.
class IosDevice {
public:
    class IProvider {
    public:
        virtual ~IProvider() = default;
        virtual std::optional<std::string> systemVersion() const { return std::nullopt; }
        virtual bool advertisingTrackingEnabled() const { return false; }
        virtual std::optional<std::string> advertisingIdentifier() const { return std::nullopt; }
    };

    // The running runtime's provider.
    static const IProvider& Provider();
    static void SetProvider(std::shared_ptr<IProvider> provider);

    // The leading number of the system version; 0 when unknown.
    static int SystemMajorVersion();
};

}  // namespace OrvModules::UserConsent

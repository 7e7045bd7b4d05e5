#pragma once

#include <memory>
#include <string>

namespace services {

// What the service modules read of the device: its unique identifier and its screen. The engine offers no
// device facade, so this small one serves; a platform (or a test) installs its own provider.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string DeviceUniqueIdentifier() = 0;
    // Pixels.
    virtual float ScreenWidth() const = 0;
    virtual float ScreenHeight() const = 0;
    // Dots per inch; 0 when unknown.
    virtual float Dpi() const = 0;
};

class DeviceInfo {
public:
    // The running runtime's provider: the installed one, else the desktop one. The desktop device's
    // identifier is made once and kept in the file "device-id" of the persistent data folder; its screen
    // is a 1080 x 1920 window at 96 dots per inch.
    static IDeviceInfo& Current();
    static void SetProvider(std::shared_ptr<IDeviceInfo> provider);
};

}  // namespace services

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

// The operating system's advertising-identifier service, in place of the phone platform's own. Desktop
// systems have none, so by default a request cannot be answered; a platform (or a test) installs a
// provider that answers, possibly on another thread.
class AdvertisingIdPlatform {
public:
    // The identifier, whether ad tracking is enabled, and an error text (empty when none).
    using Callback =
        std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

    class IProvider {
    public:
        virtual ~IProvider() = default;
        // False when it cannot answer such requests; otherwise it calls back once, on any thread.
        virtual bool Request(Callback callback) = 0;
    };

    // Asks the running runtime's provider; false when there is none or it cannot answer.
    static bool RequestAdvertisingIdentifierAsync(Callback callback);
    static void SetProvider(std::shared_ptr<IProvider> provider);
};

}  // namespace services

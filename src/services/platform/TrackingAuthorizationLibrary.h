#pragma once

#include <functional>
#include <memory>

namespace services {

// The other phone platform's native tracking-authorisation entry points,
// "GetTrackingAuthorizationStatusExtern" and "RequestTrackingAuthorizationExtern". No such library exists
// here: like a native library that cannot be found, calling them throws std::runtime_error unless a provider
// (a test) has been installed.
class TrackingAuthorizationLibrary {
public:
    using ReplyCallback = std::function<void(int status)>;

    class IProvider {
    public:
        virtual ~IProvider() = default;
        virtual int GetTrackingAuthorizationStatus() = 0;
        // Replies once, on any thread.
        virtual void RequestTrackingAuthorization(ReplyCallback reply) = 0;
    };

    static int GetTrackingAuthorizationStatusExtern();
    static void RequestTrackingAuthorizationExtern(ReplyCallback reply);
    static void SetProvider(std::shared_ptr<IProvider> provider);
};

}  // namespace services

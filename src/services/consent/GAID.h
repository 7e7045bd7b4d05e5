#pragma once

#include "services/consent/AAdvertisingIdentifier.h"

namespace OrvModules::UserConsent {

// The advertising identifier of this platform, asked of the operating system's service
// (services::AdvertisingIdPlatform), whose answer may come on another thread.
class GAID final : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return true; }
    engine::Task<> RequestTrackingAuthorizationAsync() override { return engine::Task<>::Completed(); }

protected:
    // The identifier when the platform gives one without error and with tracking enabled; INVALID
    // otherwise (an error text is logged).
    engine::Task<std::string> GetInternal() override;
};

// A platform without an advertising identifier.
class UnsupportedAdId final : public AAdvertisingIdentifier {
public:
    bool isTrackingAllowed() const override { return false; }
    engine::Task<> RequestTrackingAuthorizationAsync() override { return engine::Task<>::Completed(); }

protected:
    engine::Task<std::string> GetInternal() override {
        return engine::Task<std::string>::FromResult(std::string(INVALID));
    }
};

}  // namespace OrvModules::UserConsent

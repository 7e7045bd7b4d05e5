#pragma once

#include "services/common/DateTime.h"

namespace OrvModules::Analytics {

using services::DateTime;

// Where the session arithmetic reads the date and time.
class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime time() const = 0;
};

// The current UTC time, from the runtime's clock (the virtual clock in tests).
class UtcNowProvider final : public ITimeProvider {
public:
    // The one instance the module shares.
    static const UtcNowProvider& Shared();
    DateTime time() const override;
};

// A fixed time, given when made.
class CustomTimeProvider final : public ITimeProvider {
public:
    explicit CustomTimeProvider(DateTime fixed) : _time(fixed) {}
    DateTime time() const override { return _time; }
    void SetTime(DateTime fixed) { _time = fixed; }

private:
    DateTime _time;
};

}  // namespace OrvModules::Analytics

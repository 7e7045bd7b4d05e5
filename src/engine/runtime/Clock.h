#pragma once

namespace engine {

// Where the runtime reads time. The system clock serves real runs; the virtual clock serves tests and headless
// runs, so time moves only when told and nothing sleeps.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds on a monotonic clock, for frame pacing and real-time waits.
    virtual double MonotonicSeconds() const = 0;
    // The present UTC time as seconds since 1970-01-01 00:00 UTC, with sub-millisecond resolution.
    virtual double UtcNowUnixSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    double UtcNowUnixSeconds() const override;
};

class VirtualClock final : public Clock {
public:
    // Starts at the given UTC time (default: 2026-01-01 00:00 UTC).
    explicit VirtualClock(double utcStartUnixSeconds = 1767225600.0) : _utc(utcStartUnixSeconds) {}

    double MonotonicSeconds() const override { return _monotonic; }
    double UtcNowUnixSeconds() const override { return _utc; }

    // Moves both clocks forward.
    void Advance(double seconds) {
        _monotonic += seconds;
        _utc += seconds;
    }
    // Sets the wall clock alone (the device clock can jump; monotonic time cannot).
    void SetUtcNowUnixSeconds(double utc) { _utc = utc; }

private:
    double _monotonic = 0.0;
    double _utc;
};

}  // namespace engine

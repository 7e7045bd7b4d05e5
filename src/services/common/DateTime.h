#pragma once

#include <cstdint>
#include <string>

namespace services {

// A date and time as the platform packs it: 100 ns ticks since 0001-01-01 00:00 (proleptic Gregorian)
// and a kind. The services store dates in the packed binary form (ToBinary) and work in UTC only.
struct DateTime {
    enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime FromUnixSeconds(double unixSeconds);
    // Ticks in bits 0 to 61, the kind in bits 62 and 63.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);

    int Year() const;
    int DayOfYear() const;  // 1 to 366
    // Monday 1 to Sunday 7.
    int IsoWeekday() const;
    // Week 1 holds 1 January; weeks begin on Monday.
    int WeekOfYearFirstDayMonday() const;

    std::string DateString() const;  // "yyyy-MM-dd"
    std::string ToString() const;    // "yyyy-MM-dd HH:mm:ss"

    // Seconds from other to this.
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks - other.ticks) / static_cast<double>(TicksPerSecond);
    }

    bool operator==(const DateTime&) const = default;
};

}  // namespace services

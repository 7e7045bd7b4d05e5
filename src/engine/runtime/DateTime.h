#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time as the platform counts it: 100 ns ticks since 0001-01-01 00:00 (proleptic
// Gregorian) and a kind. Stored files and records keep either its ISO text or its packed binary form.
struct DateTime {
    using Kind = DateTimeKind;

    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The smallest date-time, 0001-01-01 00:00:00: also the zero value.
    static constexpr DateTime MinValue() { return {}; }
    static DateTime FromUnixSeconds(double unixSeconds);

    // "YYYY-MM-DDTHH:MM:SS", then ".fffffff" when there is a fraction, then "Z" for UTC.
    std::string ToIsoString() const;
    // The form ToIsoString writes (fraction of 1 to 7 digits optional, "Z" optional); nothing for any other
    // text.
    static std::optional<DateTime> ParseIso(std::string_view text);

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

// Date-times in JSON texts are ISO strings.
template <>
struct JsonValue<DateTime> {
    static void Read(const JsonDocument& json, DateTime& out, const JsonPath& path);
    static JsonDocument Write(const DateTime& in) { return in.ToIsoString(); }
};

}  // namespace engine

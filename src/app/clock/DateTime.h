#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time as the platform counts it: 100 ns ticks since 0001-01-01 00:00 and a kind.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The smallest date-time, 0001-01-01 00:00:00: also the zero value.
    static constexpr DateTime MinValue() { return {}; }

    // "YYYY-MM-DDTHH:MM:SS", then ".fffffff" when there is a fraction, then "Z" for UTC.
    std::string ToIsoString() const;
    // The form ToIsoString writes (fraction of 1 to 7 digits optional, "Z" optional); nothing for any other
    // text.
    static std::optional<DateTime> ParseIso(std::string_view text);

    bool operator==(const DateTime&) const = default;
};

// Date-times in JSON texts are ISO strings.
namespace engine {
template <>
struct JsonValue<::DateTime> {
    static void Read(const JsonDocument& json, ::DateTime& out, const JsonPath& path);
    static JsonDocument Write(const ::DateTime& in) { return in.ToIsoString(); }
};
}  // namespace engine

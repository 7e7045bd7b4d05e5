/*
 * Converts tick counts to and from calendar fields, ISO text and a packed integer. Calendar
 * questions go through Civil, which shifts days counted from year 1 to the days since 1970 that
 * std::chrono uses; ParseIso makes the opposite shift. The text writers build on each other:
 * ToString extends DateString, and ToIsoString reuses both. JSON reading accepts just what
 * ParseIso accepts.
 */
#include "engine/runtime/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
// 719162 days lie between 0001-01-01 and 1970-01-01.
constexpr std::int64_t UnixEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;
// The low 62 bits, enough for MaxTicks, which is below 2^62.
constexpr std::int64_t TickMask = 0x3FFF'FFFF'FFFF'FFFF;

// Ticks must not be negative, because the division rounds toward zero and not down to the earlier
// day. Ticks 0 give day -719162, which is 0001-01-01.
std::chrono::year_month_day Civil(std::int64_t ticks) {
    return std::chrono::year_month_day{
        std::chrono::sys_days{std::chrono::days{ticks / DateTime::TicksPerDay - UnixEpochDays}}};
}

// Takes exactly count digits, with no sign or space. pos moves only on success, but value may be
// changed on failure.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, unsigned& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// Rounds to the nearest tick: 1.5 seconds adds 15,000,000.
DateTime DateTime::FromUnixSeconds(double unixSeconds) {
    return {UnixEpochTicks + std::llround(unixSeconds * static_cast<double>(TicksPerSecond)), Kind::Utc};
}

std::string DateTime::ToIsoString() const {
    const std::int64_t fraction = ticks % TicksPerSecond;
    std::string result = DateString();
    result += 'T';
    // The result holds 11 characters here, so substr drops the date and the space from ToString
    // and leaves the time.
    result += ToString().substr(result.size());
    if (fraction != 0) {
        char text[16];
        // Leading zeros keep the place value: one tick is ".0000001". A Local kind gets no suffix
        // below, so it reads back as Unspecified.
        const int length = std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        result.append(text, static_cast<std::size_t>(length));
    }
    if (kind == DateTimeKind::Utc) result += 'Z';
    return result;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::size_t pos = 0;
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(year)},
                                           std::chrono::month{month}, std::chrono::day{day}};
    // Ticks begin at year 1, so year 0 is refused; ok() refuses days such as 30 February.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction to ticks: ".25" is read as 25 and becomes 2,500,000. An eighth
        // digit stays unread and fails the end-of-text check below.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size() && text[pos] == 'Z') {
        kind = DateTimeKind::Utc;
        ++pos;
    }
    if (pos != text.size()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + UnixEpochDays;
    const std::int64_t seconds = days * SecondsPerDay + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * TicksPerSecond + fraction, kind};
}

std::int64_t DateTime::ToBinary() const {
    // The shift is done unsigned because Local sets the sign bit, which makes the packed value
    // negative.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & TickMask) |
                                     (static_cast<std::uint64_t>(kind) << 62));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    // Shifting as unsigned brings in zeros instead of copies of the sign bit.
    return {packed & TickMask, static_cast<Kind>((static_cast<std::uint64_t>(packed) >> 62) & 3u)};
}

int DateTime::Year() const {
    return static_cast<int>(Civil(ticks).year());
}

int DateTime::DayOfYear() const {
    const auto date = Civil(ticks);
    const std::chrono::sys_days first{date.year() / std::chrono::January / 1};
    return static_cast<int>((std::chrono::sys_days{date} - first).count()) + 1;
}

int DateTime::IsoWeekday() const {
    const std::chrono::weekday day{std::chrono::sys_days{Civil(ticks)}};
    return static_cast<int>(day.iso_encoding());
}

// 1 January 2026 is a Thursday, so offset is 3: Sunday the 4th gives (3 + 3) / 7 + 1 = 1, and
// Monday the 5th gives (4 + 3) / 7 + 1 = 2.
int DateTime::WeekOfYearFirstDayMonday() const {
    const auto date = Civil(ticks);
    const std::chrono::weekday firstDay{std::chrono::sys_days{date.year() / std::chrono::January / 1}};
    const int offset = static_cast<int>(firstDay.iso_encoding()) - 1;  // days of week 1 before 1 January
    return (DayOfYear() - 1 + offset) / 7 + 1;
}

std::string DateTime::DateString() const {
    const auto date = Civil(ticks);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Whole seconds only; a fraction is cut off, not rounded.
std::string DateTime::ToString() const {
    const std::int64_t secondsOfDay = (ticks % TicksPerDay) / TicksPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", static_cast<int>(secondsOfDay / 3600),
                  static_cast<int>(secondsOfDay / 60 % 60), static_cast<int>(secondsOfDay % 60));
    return DateString() + text;
}

// The type is checked before get_ref, and out is assigned only from a parsed value.
void JsonValue<DateTime>::Read(const JsonDocument& json, DateTime& out, const JsonPath& path) {
    json_detail::CheckType(json, JsonDocument::value_t::string, path, "a date-time text");
    const auto parsed = DateTime::ParseIso(json.get_ref<const std::string&>());
    if (!parsed) json_detail::Fail(path, "a date-time as \"YYYY-MM-DDTHH:MM:SS\"", json);
    out = *parsed;
}

}  // namespace engine

/*
 * Turns a tick count into ISO date-time text and back, and reads such text from JSON. Both
 * directions pass through a count of days since 0001-01-01 plus the seconds of the day; the
 * calendar helpers count from 1970-01-01 instead, so UnixEpochDays is taken off or added between
 * them. Parsing moves one position from left to right and accepts the text only when it is used
 * up.
 */
#include "app/clock/DateTime.h"

#include <cstdio>

namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochDays = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2 ? 1 : 0;
    // The shift by 399 makes the division round down for negative years: -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March counts as month 0 and February as 11; adding -3 wraps in unsigned arithmetic and still
    // gives the right month.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1970-01-01 becomes year 1969, era 4, year 369 of the era and day 306 of the year: 584,388 +
    // 135,080 - 719,468 = 0.
    return era * 146'097 + static_cast<std::int64_t>(doe) - 719'468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const auto doe = static_cast<unsigned>(z - era * 146'097);
    // Takes out the leap days before dividing, so the last day of an era stays in year 399:
    // (146,096 - 100 + 4 - 1) / 365 = 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // Months 0 to 9 are March to December; 10 and 11 are January and February, which get their
    // year back in the next line.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Reads exactly count digits. The position moves only on success, but value may hold a partial
// number after a failure.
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

// The month must be 1 to 12, since it indexes the table.
unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::string DateTime::ToIsoString() const {
    const std::int64_t totalSeconds = ticks / TicksPerSecond;
    const std::int64_t fraction = ticks % TicksPerSecond;
    const std::int64_t days = totalSeconds / SecondsPerDay;
    const std::int64_t secondOfDay = totalSeconds % SecondsPerDay;
    // Tick 0 is day -719,162 here and comes out as 0001-01-01.
    const Civil date = CivilFromDays(days - UnixEpochDays);
    char text[48];
    int length = std::snprintf(
        text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", static_cast<long long>(date.year),
        date.month, date.day, static_cast<long long>(secondOfDay / 3600),
        static_cast<long long>(secondOfDay / 60 % 60), static_cast<long long>(secondOfDay % 60));
    std::string result(text, static_cast<std::size_t>(length));
    // Whole seconds are written without a fraction; otherwise all seven digits are kept, so
    // parsing restores the same ticks.
    if (fraction != 0) {
        length = std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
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
    // The month's range is tested before DaysInMonth uses it as an index. Year 0000 and second 60
    // are refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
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
        // Pads to seven digits: ".5" reads as 5 and becomes 5,000,000 ticks. An eighth digit stays
        // unread and fails the end check below.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (pos < text.size() && text[pos] == 'Z') {
        kind = DateTimeKind::Utc;
        ++pos;
    }
    // Refuses trailing text, including an offset such as "+02:00".
    if (pos != text.size()) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, month, day) + UnixEpochDays;
    const std::int64_t seconds = days * SecondsPerDay + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * TicksPerSecond + fraction, kind};
}

namespace engine {

void JsonValue<::DateTime>::Read(const JsonDocument& json, ::DateTime& out, const JsonPath& path) {
    // The type check goes first because get_ref needs a string value.
    json_detail::CheckType(json, JsonDocument::value_t::string, path, "a date-time text");
    const auto parsed = ::DateTime::ParseIso(json.get_ref<const std::string&>());
    if (!parsed) json_detail::Fail(path, "a date-time as \"YYYY-MM-DDTHH:MM:SS\"", json);
    out = *parsed;
}

}  // namespace engine

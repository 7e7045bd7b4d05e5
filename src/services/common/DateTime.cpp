/*
 * Converts tick counts from Unix seconds and to and from a packed binary form, and derives
 * calendar values and text from them. The calendar methods share Civil, which reduces ticks to a
 * date.
 */
#include "services/common/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace services {

namespace {

// The low 62 bits carry the ticks; the top two carry the kind.
constexpr std::int64_t TickMask = 0x3FFF'FFFF'FFFF'FFFF;

std::chrono::year_month_day Civil(std::int64_t ticks) {
    // Each side is cut to whole days before subtracting, which gives the days since 1 January 1970
    // that sys_days counts.
    const std::int64_t day = ticks / DateTime::TicksPerDay - DateTime::UnixEpochTicks / DateTime::TicksPerDay;
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double unixSeconds) {
    return {UnixEpochTicks + std::llround(unixSeconds * static_cast<double>(TicksPerSecond)), Kind::Utc};
}

std::int64_t DateTime::ToBinary() const {
    // Combined as unsigned because a kind of 2 or 3 sets the top bit; the packed value is then
    // negative.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & TickMask) |
                                     (static_cast<std::uint64_t>(kind) << 62));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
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

int DateTime::WeekOfYearFirstDayMonday() const {
    const auto date = Civil(ticks);
    const std::chrono::weekday firstDay{std::chrono::sys_days{date.year() / std::chrono::January / 1}};
    const int offset = static_cast<int>(firstDay.iso_encoding()) - 1;  // days of week 1 before 1 January
    // Week 1 is the one holding 1 January, however short, so this can differ from the ISO week
    // number. If 1 January is a Wednesday, offset is 2: Sunday the 5th gives (4 + 2) / 7 + 1 = 1,
    // and Monday the 6th gives (5 + 2) / 7 + 1 = 2.
    return (DayOfYear() - 1 + offset) / 7 + 1;
}

std::string DateTime::DateString() const {
    const auto date = Civil(ticks);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string DateTime::ToString() const {
    // Fractions of a second are cut off, not rounded. 3725 seconds into the day prints as
    // 01:02:05.
    const std::int64_t secondsOfDay = (ticks % TicksPerDay) / TicksPerSecond;
    char text[16];
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", static_cast<int>(secondsOfDay / 3600),
                  static_cast<int>(secondsOfDay / 60 % 60), static_cast<int>(secondsOfDay % 60));
    return DateString() + text;
}

}  // namespace services

/*
 * Converts between seconds and text with the help of one table of units. Parsing finds the unit by
 * name and multiplies the amount by its length; formatting walks the same table from the largest
 * unit down and takes out whole units. Only seconds are stored, so the unit a duration was written
 * in is not kept.
 */
#include "services/config/Duration.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "services/common/TextForm.h"

namespace OrvModules::GameConfiguration::SpecialTypes {

namespace {

struct Unit {
    Duration::Interval interval;
    float seconds;
    const char* singular;
    const char* plural;
    std::array<std::string_view, 5> names;
};

// The order matters twice: SecondsOf indexes this table by the enum's value, and ToString needs
// the lengths ascending. Empty strings only fill up the shorter name lists.
constexpr std::array<Unit, 5> Units{{
    {Duration::Interval::SECOND, 1.0f, "second", "seconds", {"s", "sec", "secs", "second", "seconds"}},
    {Duration::Interval::MINUTE, 60.0f, "minute", "minutes", {"m", "min", "mins", "minute", "minutes"}},
    {Duration::Interval::HOUR, 3600.0f, "hour", "hours", {"h", "hour", "hours", "", ""}},
    {Duration::Interval::DAY, 86400.0f, "day", "days", {"d", "day", "days", "", ""}},
    {Duration::Interval::WEEK, 604800.0f, "week", "weeks", {"w", "week", "weeks", "", ""}},
}};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits at every blank, keeping empty parts between neighbouring blanks.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        parts.push_back(
            text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        // The last part is added even when empty: "90 " gives 90 and an empty part, while "90  s"
        // with two blanks gives three parts, which the constructor refuses.
        if (blank == std::string_view::npos) return parts;
        start = blank + 1;
    }
}

}  // namespace

float Duration::SecondsOf(Interval interval) {
    // No range check, so interval must be one of the enum's named values.
    return Units[static_cast<std::size_t>(interval)].seconds;
}

std::optional<Duration::Interval> Duration::ParseInterval(std::string_view name) {
    for (const Unit& unit : Units) {
        for (std::string_view accepted : unit.names) {
            // Without the empty check, an empty name would match the padding of the hour entry.
            if (!accepted.empty() && accepted == name) return unit.interval;
        }
    }
    return std::nullopt;
}

Duration::Duration(std::string_view description) {
    const std::vector<std::string_view> parts = SplitAtBlanks(description);
    if (parts.size() != 2) {
        throw std::invalid_argument("Incorrect duration '" + std::string(description) +
                                    "': a number, a blank and a unit");
    }
    // Only the space character separates the parts, so tabs or line ends may still cling to them.
    const std::string_view number = Trim(parts[0]);
    float amount = 0.0f;
    // An empty number is accepted and counts as 0, so " min" is a duration of zero.
    if (!number.empty()) {
        const std::optional<double> parsed = services::ParseDouble(number);
        if (!parsed) throw std::invalid_argument("Incorrect duration number '" + std::string(number) + "'");
        amount = static_cast<float>(*parsed);
    }
    const std::string_view unitName = Trim(parts[1]);
    Interval interval = Interval::SECOND;
    if (!unitName.empty()) {
        const std::optional<Interval> parsed = ParseInterval(unitName);
        if (!parsed) throw std::invalid_argument("Incorrect interval '" + std::string(unitName) + "'");
        interval = *parsed;
    }
    // For "1.5 minutes" this is 1.5 * 60 = 90.
    secondsValue = amount * SecondsOf(interval);
}

// For 90 seconds, weeks, days and hours are skipped as too long; one minute is taken out, leaving
// 30, which gives "1 minute 30 seconds".
std::string Duration::ToString() const {
    std::string text;
    double left = secondsValue;
    for (auto unit = Units.rbegin(); unit != Units.rend(); ++unit) {
        // Skipping keeps zero counts out of the text. A remainder below one second fits no unit
        // and is dropped, so 59.9 reads "59 seconds" and negative values give an empty text.
        if (unit->seconds > left) continue;
        const double count = std::floor(left / unit->seconds);
        left -= count * unit->seconds;
        if (!text.empty()) text += ' ';
        text += services::NumberText(static_cast<std::int64_t>(count)) + " " +
                (count == 1.0 ? unit->singular : unit->plural);
    }
    return text;
}

}  // namespace OrvModules::GameConfiguration::SpecialTypes

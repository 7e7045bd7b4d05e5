#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OrvModules::GameConfiguration::SpecialTypes {

// A length of time, written in configuration documents as a number and a unit ("90 s", "1.5 minutes").
class Duration {
public:
    enum class Interval { SECOND = 0, MINUTE = 1, HOUR = 2, DAY = 3, WEEK = 4 };

    float secondsValue = 0.0f;

    Duration() = default;
    explicit Duration(float seconds) : secondsValue(seconds) {}
    // A number, one blank and a unit name ("s", "min", "hours", ...; empty for seconds). Throws
    // std::invalid_argument for any other text.
    explicit Duration(std::string_view description);

    operator float() const { return secondsValue; }  // NOLINT: a duration reads as its seconds

    // "1 minute 30 seconds": whole units from weeks down, singular for one; empty for less than a second.
    std::string ToString() const;

    static float SecondsOf(Interval interval);
    // The exact, lower-case unit names; nothing for any other text.
    static std::optional<Interval> ParseInterval(std::string_view name);

    bool operator==(const Duration& other) const { return secondsValue == other.secondsValue; }
};

}  // namespace OrvModules::GameConfiguration::SpecialTypes

/*
 * Counts down to a fixed end date and writes the remaining time as text. Enabling starts a
 * coroutine that compares the target with the current time once a second, formats the difference
 * and sets the label. The time is recomputed on every pass, so delays in the waits do not add up.
 */
#include "ui/seasonal/TimerChristmas.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/clock/TimeTools.h"
#include "engine/runtime/Debug.h"

void TimerChristmas::OnEnable() {
    StartTimer();
}

void TimerChristmas::StartTimer() {
    // Without this stop, a second call would leave two loops writing to the same label.
    if (_loop) StopCoroutine(_loop);
    _loop = StartCoroutine(Tick());
}

void TimerChristmas::SetTextTimer(const std::string& text) {
    if (TextManager* timer = _textTimer.Get()) timer->SetText(text);
}

engine::Routine TimerChristmas::Tick() {
    for (;;) {
        // A missing date is logged on every pass, and the label then reads "Finished!" because 0.0
        // is formatted.
        if (!_targetDateTime) engine::Debug::LogError("The seasonal event has no valid end date");
        // The epoch offset brings the clock to Unix seconds, the scale ParseEndDate returns.
        const double now = TimeTools::CurrentSecondsD() + TimeTools::EpochStartUnixSeconds;
        SetTextTimer(FormatRemaining(_targetDateTime ? *_targetDateTime - now : 0.0));
        co_await engine::WaitForSeconds(1.0f);
    }
}

std::optional<double> TimerChristmas::ParseEndDate(const std::string& text) {
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    char end = 0;
    // The final %c catches trailing text: a clean match fills 6 fields, while "11.01.2022
    // 0:00:00x" fills 7 and is refused.
    if (std::sscanf(text.c_str(), "%d.%d.%d %d:%d:%d%c", &day, &month, &year, &hour, &minute, &second,
                    &end) != 6)
        return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The calendar check refuses dates such as 30.02; the time fields need their own ranges, so
    // 24:00:00 is refused too.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const auto days = sys_days(date).time_since_epoch();
    return static_cast<double>(duration_cast<seconds>(days).count()) + hour * 3600.0 + minute * 60.0 + second;
}

std::string TimerChristmas::FormatRemaining(double seconds) {
    // Written as a negated comparison so that NaN also ends here, along with negative values and
    // anything under one second.
    if (!(seconds >= 1.0)) return "Finished!";
    const auto whole = static_cast<long long>(std::floor(seconds));
    // For 183845 seconds this gives 2 days, 3 hours, 4 minutes and 5 seconds, shown as "2d 3h".
    const long long days = whole / 86400;
    const long long hours = whole / 3600 % 24;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    auto text = [](long long a, const char* ua, long long b, const char* ub) {
        return std::to_string(a) + ua + " " + std::to_string(b) + ub;
    };
    if (days > 0) return text(days, "d", hours, "h");
    if (hours > 0) return text(hours, "h", minutes, "m");
    if (minutes > 0) return text(minutes, "m", rest, "s");
    return std::to_string(rest) + "s";
}

#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/widgets/TextManager.h"

// The countdown to the end of the seasonal event, rewritten every second while shown.
class TimerChristmas : public engine::Component {
public:
    // The event's end, day first.
    static constexpr const char* EndDateText = "11.01.2022 0:00:00";

    TimerChristmas() = default;
    TimerChristmas(const TimerChristmas&) = default;

    void OnEnable() override;
    // Starts the countdown again (one loop at a time).
    void StartTimer();
    void SetTextTimer(const std::string& text);

    // "d.M.yyyy H:mm:ss" (day first, whatever the device's language) as UTC seconds since 1970; none for a
    // text of another form or an impossible date.
    static std::optional<double> ParseEndDate(const std::string& text);
    // The largest two units of what is left ("2d 3h", "5h 12m", "4m 9s", "9s"); "Finished!" once nothing is.
    static std::string FormatRemaining(double seconds);

    engine::Ref<TextManager> _textTimer;
    std::optional<double> _targetDateTime = ParseEndDate(EndDateText);

private:
    engine::Routine Tick();

    engine::RoutineHandle _loop;
};

/*
 * Makes the fill shrink once the streak is lost: it starts at the streak's own point, or at 0 with
 * None, and each step takes off the speed, held at the target. Both ways through LoseWinStreak
 * lead to EndWidth, directly or when the routine reaches its target.
 */
#include "ui/winstreak/WinStreakIndicatorRegress.h"

#include <algorithm>

#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPopUpLayouts.h"

void WinStreakIndicatorRegress::DefinePositionStart() {
    SetStartWidth(TypeAnimation() == TypesAnimation::None ? 0.0f : DistanceOfStreak(WinStreakAmount()));
}

void WinStreakIndicatorRegress::DefinePositionEnd() {
    const int n = WinStreakAmount();
    // With a streak of 3, Part stops at the second point; Full, or a streak of 1, goes down to 0.
    SetTargetWidth(TypeAnimation() == TypesAnimation::Part && n >= 2 ? DistanceOfStreak(n - 1) : 0.0f);
}

void WinStreakIndicatorRegress::SubscribeToEvents() {
    EventsHolderCommon::OnLoseWinStreak.Subscribe(this, &WinStreakIndicatorRegress::LoseWinStreak);
}

void WinStreakIndicatorRegress::LoseWinStreak() {
    // A fill that stands still has nothing to show: it ends at once, or its pop-up would wait for ever.
    if (TypeAnimation() == TypesAnimation::None) {
        EndWidth();
        return;
    }
    CheckIfPlayAnimation();
}

float WinStreakIndicatorRegress::GetNewWidth() {
    // From 105 with speed 10 and target 100, the result is exactly 100, so the base's routine ends
    // there.
    return std::max(Width() - Speed(), TargetWidth());
}

void WinStreakIndicatorRegress::EndWidth() {
    EventsHolderPopUpLayouts::EndWinStreakIndicator();
}

void WinStreakIndicatorRegress::UnsubscribeFromEvents() {
    EventsHolderCommon::OnLoseWinStreak.Unsubscribe(this, &WinStreakIndicatorRegress::LoseWinStreak);
}

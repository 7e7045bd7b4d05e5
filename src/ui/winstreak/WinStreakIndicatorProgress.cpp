/*
 * Makes the fill grow: the start and the target are distances looked up from the streak, and once
 * a layout has opened each step adds the speed, capped at the target.
 */
#include "ui/winstreak/WinStreakIndicatorProgress.h"

#include <algorithm>

#include "core/events/EventsHolderLayouts.h"

void WinStreakIndicatorProgress::DefinePositionStart() {
    const int n = WinStreakAmount();
    float start = 0.0f;
    // With a streak of 3, None starts at the third point, Part at the second and Full at 0; Part
    // with a streak of 1 also starts at 0.
    if (n >= 1 && TypeAnimation() == TypesAnimation::None) start = DistanceOfStreak(n);
    if (n >= 2 && TypeAnimation() == TypesAnimation::Part) start = DistanceOfStreak(n - 1);
    SetStartWidth(start);
}

void WinStreakIndicatorProgress::DefinePositionEnd() {
    if (WinStreakAmount() >= 1) SetTargetWidth(DistanceOfStreak(WinStreakAmount()));
}

void WinStreakIndicatorProgress::SubscribeToEvents() {
    EventsHolderLayouts::OnOpenedLayout.Subscribe(this, &WinStreakIndicatorProgress::CheckIfPlayAnimation);
}

float WinStreakIndicatorProgress::GetNewWidth() {
    // From 95 with speed 10 and target 100, the result is exactly 100, which ends the base's
    // routine.
    return std::min(Width() + Speed(), TargetWidth());
}

void WinStreakIndicatorProgress::UnsubscribeFromEvents() {
    EventsHolderLayouts::OnOpenedLayout.Unsubscribe(this, &WinStreakIndicatorProgress::CheckIfPlayAnimation);
}

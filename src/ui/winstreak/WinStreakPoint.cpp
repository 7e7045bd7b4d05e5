/*
 * Sets and reads one animator bool; without an animator, setting does nothing and Pulsing returns
 * false.
 */
#include "ui/winstreak/WinStreakPoint.h"

void WinStreakPoint::SetPulse(bool pulse) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Pulse", pulse);
}

bool WinStreakPoint::Pulsing() const {
    const engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->GetBool("Pulse");
}

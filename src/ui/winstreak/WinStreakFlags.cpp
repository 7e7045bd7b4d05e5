/*
 * Passes showing and hiding on to each flag that still exists, or raises the flags in turn with
 * one coroutine per flag.
 */
#include "ui/winstreak/WinStreakFlags.h"

void WinStreakFlags::EnableAllFlags() {
    for (const auto& flag : _flags)
        if (WinStreakFlag* found = flag.Get()) found->Enable();
}

void WinStreakFlags::DisableAllFlags() {
    for (const auto& flag : _flags)
        if (WinStreakFlag* found = flag.Get()) found->Disable();
}

void WinStreakFlags::PlayAnimationActivateFlags() {
    // The coroutines start together and differ only in their wait: with a delay of 0.1, three
    // flags rise after 0, 0.1 and 0.2 seconds.
    for (std::size_t i = 0; i < _flags.size(); ++i)
        StartCoroutine(ActivateFlag(_flags[i], static_cast<float>(i) * _delayAnimation));
}

engine::Routine WinStreakFlags::ActivateFlag(engine::Ref<WinStreakFlag> flag, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (WinStreakFlag* found = flag.Get()) found->PlayAnimationShow();
}

/*
 * Runs an endless coroutine that waits and then raises the event; a start stops the previous
 * coroutine first.
 */
#include "ui/widgets/TimerManager.h"

void TimerManager::StartTimer() {
    StopTimer();
    _routine = StartCoroutine(Tick());
}

void TimerManager::StopTimer() {
    StopCoroutine(_routine);
    _routine = {};
}

void TimerManager::OnDisable() {
    StopTimer();
}

engine::Routine TimerManager::Tick() {
    while (true) {
        // The delay is read anew each round, so a changed value counts from the next wait.
        co_await engine::WaitForSeconds(_delayInSeconds);
        OnUpdatedTimer.Raise();
    }
}

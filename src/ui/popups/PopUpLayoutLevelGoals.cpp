/*
 * Runs a close timer as a coroutine that starts when the pop-up is enabled. The timer, a
 * background tap and the close event all end in HideLayout, and disabling then asks for the
 * tutorial check. _closeTimer holds the waiting routine and is empty otherwise, which StopDelay
 * relies on.
 */
#include "ui/popups/PopUpLayoutLevelGoals.h"

#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/scene/GameObject.h"

void PopUpLayoutLevelGoals::SubscribeToEvents() {
    PopUpLayoutAbstract::SubscribeToEvents();
    OpenLayoutOn(EventsHolderPopUpLayouts::OnOpenLayoutLevelGoals);
    EventsHolderPopUpLayouts::OnCloseLayoutLevelGoals.Subscribe(
        this, &PopUpLayoutLevelGoals::CloseLayoutLevelGoals);
}

void PopUpLayoutLevelGoals::OnEnable() {
    PopUpLayoutAbstract::OnEnable();
    RunDelay();
}

void PopUpLayoutLevelGoals::OnDisable() {
    PopUpLayoutAbstract::OnDisable();
    // Deactivation ends the timer's routine; forget its handle.
    _closeTimer = {};
    if (!IsTearingDown()) EventsHolderTutorial::CheckIfNeedBeginTutorial();
}

void PopUpLayoutLevelGoals::ClickBackground() {
    StopDelay();
    HideLayout();
}

void PopUpLayoutLevelGoals::RunDelay() {
    // A repeated call restarts the wait instead of leaving two timers running.
    StopDelay();
    _closeTimer = StartCoroutine(CloseAfterDelay());
}

void PopUpLayoutLevelGoals::StopDelay() {
    if (!_closeTimer) return;
    StopCoroutine(_closeTimer);
    _closeTimer = {};
}

engine::Routine PopUpLayoutLevelGoals::CloseAfterDelay() {
    co_await engine::WaitForSeconds(_delayClose);
    // The handle names this very routine, which is about to end, so it is dropped before hiding.
    _closeTimer = {};
    HideLayout();
}

void PopUpLayoutLevelGoals::CloseLayoutLevelGoals() {
    if (GetGameObject().ActiveInHierarchy()) ClickBackground();
}

/*
 * Frames the moment after a win between two events: Enable puts the layer and the blocker up, and
 * EndWinEvent takes them down and hands over to the pop-up. The clearing of the field is a
 * function set from outside and kept in one static slot shared by all instances.
 */
#include "ui/popups/BackLayoutWinEvent.h"

#include <utility>

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "core/events/EventsHolderPanels.h"

void BackLayoutWinEvent::Initialize() {
    LayoutAbstract::Initialize();
    Disable();
}

void BackLayoutWinEvent::SubscribeToEvents() {
    LayoutAbstract::SubscribeToEvents();
    EventsHolderPanels::OnShowWinEvent.Subscribe(this, &BackLayoutWinEvent::Enable);
    EventsHolderPanels::OnHideWinEvent.Subscribe(this, &BackLayoutWinEvent::EndWinEvent);
}

void BackLayoutWinEvent::Enable() {
    LayoutAbstract::Enable();
    EventsHolderAudio::Win();
    EventsHolderBlocker::ActivateBlocker();
    EventsHolderBlocker::SetClickTypeWinEvent();
    EventsHolderPanelGameSceneMenu::CheckIfNeedToHideMenu();
}

void BackLayoutWinEvent::EndWinEvent() {
    Disable();
    EventsHolderCommon::LevelFinishedPopupLaunch(true);
    // Comes after the pop-up's launch has been raised, so the blocker is still up while that event
    // is handled.
    EventsHolderBlocker::DeactivateBlocker();
    EventsHolderBlocker::ResetClickType();
    DisableObjectsAfterWin();
}

void BackLayoutWinEvent::DisableObjectsAfterWin() {
    // An empty function tests false, so without a clearing function the field is left as it is.
    if (const auto& clearField = ClearFieldAfterWin()) clearField();
}

void BackLayoutWinEvent::SetClearFieldAfterWin(std::function<void()> clearField) {
    ClearFieldAfterWin() = std::move(clearField);
}

std::function<void()>& BackLayoutWinEvent::ClearFieldAfterWin() {
    // Built on first use, so the setter can be called during static initialisation too, in
    // whatever order that runs.
    static std::function<void()> clearField;
    return clearField;
}

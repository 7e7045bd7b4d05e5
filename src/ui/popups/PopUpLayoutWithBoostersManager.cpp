/*
 * Turns a toggle's buy request into a change of pop-up. The three handlers listen only while this
 * pop-up is enabled. Each passes its own controller action to StackAndHide, which does the steps
 * they have in common.
 */
#include "ui/popups/PopUpLayoutWithBoostersManager.h"

#include "core/events/EventsHolderPopUpLayouts.h"
#include "ui/layouts/ControllerPopUpLayouts.h"

namespace {
using P = EventsHolderPopUpLayouts;
using M = PopUpLayoutWithBoostersManager;
}  // namespace

void PopUpLayoutWithBoostersManager::SubscribeToEventsAfterEnable() {
    PopUpLayoutAbstract::SubscribeToEventsAfterEnable();
    P::OnWantBuyBoostersLine.Subscribe(this, &M::OpenLayoutBuyBoostersLine);
    P::OnWantBuyBoostersCross.Subscribe(this, &M::OpenLayoutBuyBoostersCross);
    P::OnWantBuyBoostersMine.Subscribe(this, &M::OpenLayoutBuyBoostersMine);
}

void PopUpLayoutWithBoostersManager::UnsubscribeFromEventsBeforeDisable() {
    PopUpLayoutAbstract::UnsubscribeFromEventsBeforeDisable();
    // Each removal names the same object and handler as its subscription; a further booster type
    // needs a line in both lists.
    P::OnWantBuyBoostersLine.Unsubscribe(this, &M::OpenLayoutBuyBoostersLine);
    P::OnWantBuyBoostersCross.Unsubscribe(this, &M::OpenLayoutBuyBoostersCross);
    P::OnWantBuyBoostersMine.Unsubscribe(this, &M::OpenLayoutBuyBoostersMine);
}

void PopUpLayoutWithBoostersManager::OpenLayoutBuyBoostersLine() {
    StackAndHide(&ControllerPopUpLayouts::SetActionOpenLayoutBuyBoostersLine);
}

void PopUpLayoutWithBoostersManager::OpenLayoutBuyBoostersCross() {
    StackAndHide(&ControllerPopUpLayouts::SetActionOpenLayoutBuyBoostersCross);
}

void PopUpLayoutWithBoostersManager::OpenLayoutBuyBoostersMine() {
    StackAndHide(&ControllerPopUpLayouts::SetActionOpenLayoutBuyBoostersMine);
}

void PopUpLayoutWithBoostersManager::StackAndHide(void (*setAction)()) {
    // The follow-up runs when the pop-up is disabled, so the mark and the action must both be in
    // place before HideLayout.
    SetLayoutWillBePrevious(true);
    setAction();
    HideLayout();
}

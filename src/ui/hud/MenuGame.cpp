#include "ui/hud/MenuGame.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "core/events/EventsHolderPanels.h"
#include "play/TouchSystemPlayableObject.h"

void MenuGame::OnEnable() {
    PanelSceneGameAbstract::OnEnable();
    _menuOpened = false;
}

void MenuGame::OnDisable() {
    PanelSceneGameAbstract::OnDisable();
    // A menu that goes away open must not keep the field's taps off or keep hearing the dimmer.
    UnsubscribeFromClickBackground();
    SetTouchSystemStateTappingOn();
    _menuOpened = false;
    // Going away with the scene, there is no place to go back to.
    if (!IsTearingDown()) AddPanelToParentPlaceCommon();
}

void MenuGame::SubscribeToEventsAfterEnable() {
    PanelSceneGameAbstract::SubscribeToEventsAfterEnable();
    EventsHolderPanelGameSceneMenu::OnChangeStateMenu.Subscribe(this, &MenuGame::ChangeStateMenu);
    EventsHolderPanelGameSceneMenu::OnCheckIfNeedToHideMenu.Subscribe(this, &MenuGame::CheckIfNeedToHideMenu);
}

void MenuGame::UnsubscribeFromEventsBeforeDisable() {
    PanelSceneGameAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderPanelGameSceneMenu::OnChangeStateMenu.Unsubscribe(this, &MenuGame::ChangeStateMenu);
    EventsHolderPanelGameSceneMenu::OnCheckIfNeedToHideMenu.Unsubscribe(this,
                                                                        &MenuGame::CheckIfNeedToHideMenu);
}

void MenuGame::ChangeStateMenu() {
    if (_menuOpened) {
        HideMenu();
    } else {
        ShowMenu();
    }
}

void MenuGame::ShowMenu() {
    using Touch = TouchSystemPlayableObject;
    // Not while taps are off, nor once the moves are spent or the goals are met: an end-of-level pop-up is
    // on its way.
    if (Touch::TouchStateCurrent() == Touch::TouchState::TappingOff ||
        AccessorPlayerData::MovesRemain() <= 0 || AccessorPlayerData::GoalCollected())
        return;
    AddPanelToParentPlaceMainBottom();
    SetTouchSystemStateTappingOff();
    EventsHolderPanelGameSceneMenu::EnableAllHiddenBlocks();
    EventsHolderPanelGameSceneMenu::PlayAnimationShow();
    SubscribeToClickBackground();
    _menuOpened = true;
}

void MenuGame::HideMenu() {
    EventsHolderPanelGameSceneMenu::PlayAnimationHide();
    EventsHolderPanels::HideBackgroundAlpha();
    UnsubscribeFromClickBackground();
    _menuOpened = false;
}

void MenuGame::CheckIfNeedToHideMenu() {
    if (_menuOpened) HideMenu();
}

void MenuGame::ClickBackground() {
    HideMenu();
}

void MenuGame::HiddenBackgroundAlpha() {
    AddPanelToParentPlaceCommon();
    SetTouchSystemStateTappingOn();
}

void MenuGame::AddPanelToParentPlaceCommon() {
    AddPanelToParentPlaceCommonBottom();
}

void MenuGame::SetTouchSystemStateTappingOff() {
    TouchSystemPlayableObject::Block(TouchSystemPlayableObject::Blocker::Menu, GetInstanceID());
}

void MenuGame::SetTouchSystemStateTappingOn() {
    TouchSystemPlayableObject::Unblock(TouchSystemPlayableObject::Blocker::Menu, GetInstanceID());
}

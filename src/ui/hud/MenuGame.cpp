#include "ui/hud/MenuGame.h"

#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "core/events/EventsHolderPanels.h"
#include "play/TouchSystemPlayableObject.h"

void MenuGame::OnEnable() {
    PanelSceneGameAbstract::OnEnable();
    _menuOpened = false;
}

void MenuGame::OnDisable() {
    PanelSceneGameAbstract::OnDisable();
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
    if (Touch::TouchStateCurrent() == Touch::TouchState::TappingOff) return;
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
    TouchSystemPlayableObject::ActivateStateTappingOffWithCounter();
}

void MenuGame::SetTouchSystemStateTappingOn() {
    TouchSystemPlayableObject::ActivateStateTappingOnWithCounter();
}

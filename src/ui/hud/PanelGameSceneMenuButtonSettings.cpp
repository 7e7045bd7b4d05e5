/*
 * Passes each tap on as a request to change the menu's state, and lets tutorial events switch the
 * button component on and off. The button does not track whether the menu is open; the listener
 * decides between opening and closing. The tutorial subscriptions live in the base class's enable
 * and disable hooks.
 */
#include "ui/hud/PanelGameSceneMenuButtonSettings.h"

#include <stdexcept>

#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/scene/GameObject.h"

void PanelGameSceneMenuButtonSettings::Click() {
    PanelGameSceneMenuButtonAbstract::Click();
    EventsHolderPanelGameSceneMenu::ChangeStateMenu();
}

void PanelGameSceneMenuButtonSettings::SubscribeToEventsAfterEnable() {
    // The base hook is called here and in the counterpart below, so subscriptions of the base
    // class stay paired too.
    PanelGameSceneMenuButtonAbstract::SubscribeToEventsAfterEnable();
    EventsHolderTutorial::OnEnableButtonSetting.Subscribe(
        this, &PanelGameSceneMenuButtonSettings::EnableComponentButton);
    EventsHolderTutorial::OnDisableButtonSetting.Subscribe(
        this, &PanelGameSceneMenuButtonSettings::DisableComponentButton);
}

void PanelGameSceneMenuButtonSettings::UnsubscribeFromEventsBeforeDisable() {
    PanelGameSceneMenuButtonAbstract::UnsubscribeFromEventsBeforeDisable();
    // Must name the same event and method as the subscription, or the handler would stay attached.
    EventsHolderTutorial::OnEnableButtonSetting.Unsubscribe(
        this, &PanelGameSceneMenuButtonSettings::EnableComponentButton);
    EventsHolderTutorial::OnDisableButtonSetting.Unsubscribe(
        this, &PanelGameSceneMenuButtonSettings::DisableComponentButton);
}

void PanelGameSceneMenuButtonSettings::EnableComponentButton() {
    engine::Selectable* button = _button.Get();
    // A missing button throws, so a tutorial's lock or unlock cannot silently do nothing.
    if (button == nullptr)
        throw std::logic_error("The settings button \"" + GetGameObject().Name() + "\" has no button");
    button->SetEnabled(true);
}

void PanelGameSceneMenuButtonSettings::DisableComponentButton() {
    engine::Selectable* button = _button.Get();
    if (button == nullptr)
        throw std::logic_error("The settings button \"" + GetGameObject().Name() + "\" has no button");
    // Only the button component goes off; the object stays active and so still hears the event
    // that unlocks it.
    button->SetEnabled(false);
}

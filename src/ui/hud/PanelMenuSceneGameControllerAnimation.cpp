/*
 * Connects the in-game menu's show and hide events to the inherited animation methods, and removes
 * the same two subscriptions before the object is disabled, so an inactive menu plays nothing.
 */
#include "ui/hud/PanelMenuSceneGameControllerAnimation.h"

#include "core/events/EventsHolderPanelGameSceneMenu.h"

void PanelMenuSceneGameControllerAnimation::SubscribeToEventsAfterEnable() {
    EventsHolderPanelGameSceneMenu::OnPlayAnimationShow.Subscribe(
        this, &PanelMenuSceneGameControllerAnimation::PlayAnimationShow);
    EventsHolderPanelGameSceneMenu::OnPlayAnimationHide.Subscribe(
        this, &PanelMenuSceneGameControllerAnimation::PlayAnimationHide);
}

void PanelMenuSceneGameControllerAnimation::UnsubscribeFromEventsBeforeDisable() {
    EventsHolderPanelGameSceneMenu::OnPlayAnimationShow.Unsubscribe(
        this, &PanelMenuSceneGameControllerAnimation::PlayAnimationShow);
    EventsHolderPanelGameSceneMenu::OnPlayAnimationHide.Unsubscribe(
        this, &PanelMenuSceneGameControllerAnimation::PlayAnimationHide);
}

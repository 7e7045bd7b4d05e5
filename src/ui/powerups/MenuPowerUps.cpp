/*
 * Reacts to the power-up events by moving the panel, changing the field objects' sprite layers and
 * switching taps and the blocker. Activate raises the panel and the sprites together, but Launch
 * and Deactivate do not put them back themselves. They only ask for the dimming to be hidden; the
 * return happens in HiddenBackgroundAlpha.
 */
#include "ui/powerups/MenuPowerUps.h"

#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderPanels.h"
#include "level/ObjectSpritesController.h"
#include "play/TouchSystemPlayableObject.h"

void MenuPowerUps::SubscribeToEventsAfterEnable() {
    PanelSceneGameAbstract::SubscribeToEventsAfterEnable();
    EventsHolderPanels::OnActivatePowerUp.Subscribe(this, &MenuPowerUps::Activate);
    EventsHolderPanels::OnLaunchPowerUp.Subscribe(this, &MenuPowerUps::Launch);
    EventsHolderPanels::OnDeactivatePowerUp.Subscribe(this, &MenuPowerUps::Deactivate);
}

void MenuPowerUps::UnsubscribeFromEventsBeforeDisable() {
    PanelSceneGameAbstract::UnsubscribeFromEventsBeforeDisable();
    EventsHolderPanels::OnActivatePowerUp.Unsubscribe(this, &MenuPowerUps::Activate);
    EventsHolderPanels::OnLaunchPowerUp.Unsubscribe(this, &MenuPowerUps::Launch);
    EventsHolderPanels::OnDeactivatePowerUp.Unsubscribe(this, &MenuPowerUps::Deactivate);
}

void MenuPowerUps::Activate() {
    AddPanelToParentPlaceMainBottom();
    SetSortedLayerForPlayableObjectsForPowerUp();
}

void MenuPowerUps::Launch() {
    EventsHolderPanels::HideBackgroundAlpha();
    TouchSystemPlayableObject::ActivateStateTappingOff();
    EventsHolderBlocker::ActivateBlocker();
}

void MenuPowerUps::Deactivate() {
    // A power-up can be disarmed without a launch, and then this is the call that takes the
    // dimming away; after a launch it repeats the request.
    EventsHolderPanels::HideBackgroundAlpha();
    TouchSystemPlayableObject::ActivateStateTappingOn();
    EventsHolderBlocker::DeactivateBlocker();
}

void MenuPowerUps::HiddenBackgroundAlpha() {
    AddPanelToParentPlaceCommon();
}

void MenuPowerUps::AddPanelToParentPlaceCommon() {
    // The override ties the two steps together: a move back to the common place also resets the
    // sprite layers.
    AddPanelToParentPlaceCommonBottom();
    SetSortedLayerForPlayableObjectsDefault();
}

void MenuPowerUps::SetSortedLayerForPlayableObjectsForPowerUp() {
    // Without a controller there are no layers to change, and the call does nothing.
    if (ObjectSpritesController* sprites = ObjectSpritesController::Instance())
        sprites->SetSpritesForPowerUp();
}

void MenuPowerUps::SetSortedLayerForPlayableObjectsDefault() {
    if (ObjectSpritesController* sprites = ObjectSpritesController::Instance()) sprites->ResetSpritesLayer();
}

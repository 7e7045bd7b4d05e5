/*
 * Connects code that asks for panel, power-up and win-layer changes with the handlers that react
 * to them, through static events and their raise operations. The panel-placing and target-passing
 * events carry a raw object pointer; the rest are bare signals. A raise is synchronous, so its
 * handlers have finished by the time the raiser continues.
 */
#pragma once

#include "core/events/RaiseOperation.h"

namespace engine {
// A forward declaration is enough because the payloads are only pointers; a handler that uses the
// object needs the full header.
class GameObject;
}

// The in-game panels: power-up buttons and effects, the dimmer, the screen places, goals and the win layer.
struct EventsHolderPanels {
    REEFPOP_BUS_EVENT(OnShowPowerUpHelperPistol, ShowPowerUpHelperPistol);
    REEFPOP_BUS_EVENT(OnShowPowerUpHelperRockets, ShowPowerUpHelperRockets);
    REEFPOP_BUS_EVENT(OnShowPowerUpHelperFan, ShowPowerUpHelperFan);
    REEFPOP_BUS_EVENT(OnShowBackgroundAlpha, ShowBackgroundAlpha);
    REEFPOP_BUS_EVENT(OnHideBackgroundAlpha, HideBackgroundAlpha);
    // Raising OnHideBackgroundAlpha does not raise this one, so code that waits for it depends on
    // something raising it explicitly.
    REEFPOP_BUS_EVENT(OnHiddenBackgroundAlpha, HiddenBackgroundAlpha);
    // Each screen place has its own event, so the raiser picks the place by the event and passes
    // just the panel. The pointer does not keep the panel alive: a handler that stores it beyond
    // the call should hold an engine::Ref, which can tell when the object has been destroyed.
    REEFPOP_BUS_EVENT(OnAddPanelToParentPlaceCommonTop, AddPanelToParentPlaceCommonTop,
                      engine::GameObject* /*panel*/);
    REEFPOP_BUS_EVENT(OnAddPanelToParentPlaceCommonSide, AddPanelToParentPlaceCommonSide,
                      engine::GameObject* /*panel*/);
    REEFPOP_BUS_EVENT(OnAddPanelToParentPlaceCommonBottom, AddPanelToParentPlaceCommonBottom,
                      engine::GameObject* /*panel*/);
    REEFPOP_BUS_EVENT(OnAddPanelToParentPlaceMainTop, AddPanelToParentPlaceMainTop,
                      engine::GameObject* /*panel*/);
    REEFPOP_BUS_EVENT(OnAddPanelToParentPlaceMainSide, AddPanelToParentPlaceMainSide,
                      engine::GameObject* /*panel*/);
    REEFPOP_BUS_EVENT(OnAddPanelToParentPlaceMainBottom, AddPanelToParentPlaceMainBottom,
                      engine::GameObject* /*panel*/);
    // None of these three says which power-up is meant, so a handler has to know that from
    // elsewhere.
    REEFPOP_BUS_EVENT(OnActivatePowerUp, ActivatePowerUp);
    REEFPOP_BUS_EVENT(OnLaunchPowerUp, LaunchPowerUp);
    REEFPOP_BUS_EVENT(OnDeactivatePowerUp, DeactivatePowerUp);
    REEFPOP_BUS_EVENT(OnPassTargetToPowerUpElementPistol, PassTargetToPowerUpElementPistol,
                      engine::GameObject* /*target*/);
    REEFPOP_BUS_EVENT(OnHideIconPistol, HideIconPistol);
    REEFPOP_BUS_EVENT(OnHiddenIconPistol, HiddenIconPistol);
    REEFPOP_BUS_EVENT(OnShowIconPistol, ShowIconPistol);
    REEFPOP_BUS_EVENT(OnPassTargetToPowerUpElementRockets, PassTargetToPowerUpElementRockets,
                      engine::GameObject* /*target*/);
    REEFPOP_BUS_EVENT(OnRocketTargetAchived, RocketTargetAchived);
    REEFPOP_BUS_EVENT(OnShowIconRockets, ShowIconRockets);
    REEFPOP_BUS_EVENT(OnHideIconRockets, HideIconRockets);
    REEFPOP_BUS_EVENT(OnHiddenIconRockets, HiddenIconRockets);
    REEFPOP_BUS_EVENT(OnActivateIconFan, ActivateIconFan);
    REEFPOP_BUS_EVENT(OnCollectedGoals, CollectedGoals);
    REEFPOP_BUS_EVENT(OnShowWinEvent, ShowWinEvent);
    REEFPOP_BUS_EVENT(OnHideWinEvent, HideWinEvent);
    // Both layout buses have a background click of the same name; the three are independent
    // events.
    REEFPOP_BUS_EVENT(OnClickBackground, ClickBackground);
    REEFPOP_BUS_EVENT(OnEnableButtonEventChristmas, EnableButtonEventChristmas);
    REEFPOP_BUS_EVENT(OnDisableButtonEventChristmas, DisableButtonEventChristmas);
    REEFPOP_BUS_EVENT(OnCheckToActivateChristmasBall, CheckToActivateChristmasBall);
    REEFPOP_BUS_EVENT(OnDestinationChristmasBall, DestinationChristmasBall);
};

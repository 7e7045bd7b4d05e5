#pragma once

#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"
#include "ui/elements/Element.h"

// A power-up button of the game view: Idle (ready), Active (its power-up is armed, highlighted) or Off
// (another one is armed). A press arms the power-up when there is stock, opens its buy pop-up when there is
// none, and disarms it when it is armed; presses while the field's taps are off are ignored silently.
//
// While enabled it hears the arming of any power-up (an Idle button turns Off) and the disarming (every
// button turns Idle). The subclasses say where the stock is, which targeting mode arming sets, which helper
// shows and which buy pop-up opens.
class PowerUpsButtonsAbstract : public CanvasElementAbstract {
public:
    enum class States { Idle = 0, Active = 1, Off = 2 };

    // The enabling handler: Idle, then the base (which subscribes).
    void OnEnable() override;
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    // The player's press (bound to the button).
    virtual void Click();
    // The power-up's stock.
    virtual int GetAmount() const = 0;
    // Sets the touch state's targeting mode; nothing in the base.
    virtual void SetStateForTouchStateSystem() {}
    virtual void ShowHelper() = 0;
    virtual void ToOpenPurchase() = 0;

    // Raises the arming (every Idle button turns Off), then turns this one Active, shows the helper and sets
    // the targeting mode.
    void ActivatePowerUp();
    // The arming of any power-up: an Idle button turns Off.
    void CheckButtonIfNeedToOff();
    // The disarming: Idle.
    void DeactivatePowerUp();

    void SetStateIdle();
    void SetStateActive();
    void SetStateOff();
    States State() const { return _state; }

    // Editor-set.
    engine::Ref<Element> _shinig;
    engine::Ref<Element> _background;  // not touched
    engine::Ref<Element> _icon;        // not touched

protected:
    PowerUpsButtonsAbstract() = default;
    PowerUpsButtonsAbstract(const PowerUpsButtonsAbstract&) = default;

private:
    void SetState(States state, bool shine);

    States _state = States::Idle;
};

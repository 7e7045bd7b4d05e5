/*
 * Moves a power-up button between Idle, Active and Off in answer to presses and to the shared
 * arming and disarming events. Buttons do not know each other: one raises an event and the rest
 * react to it. SetState is the one place that writes the state, together with the highlight.
 */
#include "ui/powerups/PowerUpsButtonsAbstract.h"

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPanels.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/TutorialManager.h"

void PowerUpsButtonsAbstract::OnEnable() {
    // Events raised while the button was disabled did not reach it, so it starts from Idle instead
    // of its old state.
    SetStateIdle();
    CanvasElementAbstract::OnEnable();
}

void PowerUpsButtonsAbstract::SubscribeToEventsAfterEnable() {
    EventsHolderPanels::OnActivatePowerUp.Subscribe(this, &PowerUpsButtonsAbstract::CheckButtonIfNeedToOff);
    EventsHolderPanels::OnDeactivatePowerUp.Subscribe(this, &PowerUpsButtonsAbstract::DeactivatePowerUp);
}

void PowerUpsButtonsAbstract::UnsubscribeFromEventsBeforeDisable() {
    EventsHolderPanels::OnActivatePowerUp.Unsubscribe(this, &PowerUpsButtonsAbstract::CheckButtonIfNeedToOff);
    EventsHolderPanels::OnDeactivatePowerUp.Unsubscribe(this, &PowerUpsButtonsAbstract::DeactivatePowerUp);
}

void PowerUpsButtonsAbstract::Click() {
    // Blocked by an open layout, exploding boosters or a launched power-up, and by a tutorial in progress,
    // whose next page would open over an armed power-up.
    using Touch = TouchSystemPlayableObject;
    const Touch::TouchState state = Touch::TouchStateCurrent();
    if (state == Touch::TouchState::TappingOff || state == Touch::TouchState::Tutorial ||
        TutorialManager::TutorialState() != TutorialStateType::None)
        return;
    switch (_state) {
        case States::Active:
            // The state is not changed here; the disarming event brings every enabled button, this
            // one included, back to Idle.
            EventsHolderPanels::DeactivatePowerUp();
            break;
        case States::Idle:
            if (GetAmount() >= 1) {
                ActivatePowerUp();
            } else {
                ToOpenPurchase();
            }
            break;
        case States::Off:
            break;
    }
    EventsHolderAudio::Button();
}

void PowerUpsButtonsAbstract::ActivatePowerUp() {
    // This button is still Idle and hears the event too, so it turns Off first; SetStateActive
    // then overrides that.
    EventsHolderPanels::ActivatePowerUp();
    SetStateActive();
    ShowHelper();
    SetStateForTouchStateSystem();
}

void PowerUpsButtonsAbstract::CheckButtonIfNeedToOff() {
    // An Active button stays as it is, and one already Off needs no change.
    if (_state == States::Idle) SetStateOff();
}

void PowerUpsButtonsAbstract::DeactivatePowerUp() {
    SetStateIdle();
}

void PowerUpsButtonsAbstract::SetStateIdle() {
    SetState(States::Idle, false);
}

void PowerUpsButtonsAbstract::SetStateActive() {
    SetState(States::Active, true);
}

void PowerUpsButtonsAbstract::SetStateOff() {
    SetState(States::Off, false);
}

void PowerUpsButtonsAbstract::SetState(States state, bool shine) {
    _state = state;
    if (Element* shinig = _shinig.Get()) {
        if (shine) {
            shinig->Enable();
        } else {
            shinig->Disable();
        }
    }
}

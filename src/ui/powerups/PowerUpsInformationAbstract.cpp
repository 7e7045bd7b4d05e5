/*
 * Chooses between the stock number and the "buy" picture from the current amount, on enabling and
 * whenever the bound event calls DefineInformationState.
 */
#include "ui/powerups/PowerUpsInformationAbstract.h"

#include <string>

void PowerUpsInformationAbstract::OnEnable() {
    // Read on each enabling, because stock changes made while the badge was disabled were not
    // heard.
    DefineInformationState();
    CanvasElementAbstract::OnEnable();
}

void PowerUpsInformationAbstract::DefineInformationState() {
    const int amount = GetAmount();
    if (amount <= 0) {
        SetInformationStateBuy();
        return;
    }
    SetInformationStateAmount();
    SetAmount(amount);
}

void PowerUpsInformationAbstract::SetInformationStateAmount() {
    // One picture goes off before the other comes on, so both are not enabled together.
    if (InformationState* buy = _buy.Get()) buy->Disable();
    if (InformationStateCounter* amount = _amount.Get()) amount->Enable();
}

void PowerUpsInformationAbstract::SetInformationStateBuy() {
    if (InformationStateCounter* amount = _amount.Get()) amount->Disable();
    if (InformationState* buy = _buy.Get()) buy->Enable();
}

void PowerUpsInformationAbstract::SetAmount(int amount) {
    if (InformationStateCounter* counter = _amount.Get()) counter->SetText(std::to_string(amount));
}

/*
 * Both looks go through the base class, so showing one hides the look shown before it.
 */
#include "ui/widgets/ButtonWithDownUpStates.h"

void ButtonWithDownUpStates::DisabledAllStates() {
    DisableState(_idle.Get());
    DisableState(_click.Get());
}

void ButtonWithDownUpStates::ActivateStateClick() {
    EnableState(_click.Get());
}

void ButtonWithDownUpStates::ActivateStateIdle() {
    EnableState(_idle.Get());
}

/*
 * Shows one of three objects for a booster: its amount, its selected mark or the offer to buy.
 * Initialize picks one from the player data; _initialState remembers that choice and _activeState
 * the object now visible. UpdateState then treats a change as a selection or as a request to buy,
 * and sends it out as an event chosen by the booster's type. OnDisable forgets both references, so
 * Initialize has to run again before UpdateState can tell the two cases apart.
 */
#include "ui/popups/BoosterSelectionManager.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"

void BoosterSelectionManager::Initialize() {
    // All three go off first because EnableState hides only the object it tracks, and after
    // OnDisable it tracks none.
    DeactivateAllStates();
    DefineInitialState();
    DefineBoosterAmount();
}

void BoosterSelectionManager::UpdateState(bool includedState) {
    // Judged by the choice made in Initialize and not by the present amount, so after a purchase
    // the buy case holds until Initialize runs again.
    if (_initialState.Get() != _stateBuy.Get()) {
        EnableState(includedState ? _stateSelected.Get() : _stateAmount.Get());
        RaiseSelection(includedState);
        return;
    }
    RaiseBuyRequest();
    // Nothing was selected, so listeners are told to drop the included state they have just taken;
    // a false state needs no such reversal.
    if (includedState && OnDeactivateIcludedState.HasSubscribers()) OnDeactivateIcludedState.Raise();
}

void BoosterSelectionManager::OnDisable() {
    _initialState.Reset();
    _activeState.Reset();
}

void BoosterSelectionManager::DeactivateAllStates() {
    DisableState(_stateAmount.Get());
    DisableState(_stateSelected.Get());
    DisableState(_stateBuy.Get());
}

void BoosterSelectionManager::DefineInitialState() {
    engine::GameObject* state = _stateAmount.Get();
    // The amount is tested before the selection: with 0 left the buy state shows even if the
    // booster is stored as selected. With 3 left, the stored selection decides between the
    // selected and the amount state.
    if (GetAmountBoosters() <= 0) {
        state = _stateBuy.Get();
    } else if (CheckIfBoosterSelected()) {
        state = _stateSelected.Get();
        if (OnActivateIcludedState.HasSubscribers()) OnActivateIcludedState.Raise();
    }
    _initialState = state;
    EnableState(state);
}

void BoosterSelectionManager::DefineBoosterAmount() {
    if (auto* text = _textAmount.Get()) text->SetText(std::to_string(GetAmountBoosters()));
}

void BoosterSelectionManager::EnableState(engine::GameObject* state) {
    // Hiding comes before showing, so passing the object that is already active leaves it visible;
    // the other order would hide it.
    if (auto* active = _activeState.Get()) active->SetActive(false);
    if (state != nullptr) state->SetActive(true);
    _activeState = state;
}

void BoosterSelectionManager::DisableState(engine::GameObject* state) {
    if (state != nullptr) state->SetActive(false);
}

int BoosterSelectionManager::GetAmountBoosters() const {
    switch (_boosterType) {
        case BoostersType::Line:
            // The Line type is called Row in the player data, here and in the selection getter.
            return AccessorPlayerData::BoosterRow();
        case BoostersType::Cross:
            return AccessorPlayerData::BoosterCross();
        case BoostersType::Mine:
            return AccessorPlayerData::BoosterMine();
    }
    // Reached only with a type outside the three cases; the amount 0 then leads to the buy state.
    return 0;
}

bool BoosterSelectionManager::CheckIfBoosterSelected() const {
    switch (_boosterType) {
        case BoostersType::Line:
            return AccessorPlayerData::SelectBoosterRow();
        case BoostersType::Cross:
            return AccessorPlayerData::SelectBoosterCross();
        case BoostersType::Mine:
            return AccessorPlayerData::SelectBoosterMine();
    }
    return false;
}

void BoosterSelectionManager::RaiseSelection(bool state) const {
    // Only the event is raised here; neither the amount nor the stored selection is written by
    // this class.
    switch (_boosterType) {
        case BoostersType::Line:
            EventsHolderPlayerData::SetStateBoosterLine(state);
            break;
        case BoostersType::Cross:
            EventsHolderPlayerData::SetStateBoosterCross(state);
            break;
        case BoostersType::Mine:
            EventsHolderPlayerData::SetStateBoosterMine(state);
            break;
    }
}

void BoosterSelectionManager::RaiseBuyRequest() const {
    switch (_boosterType) {
        case BoostersType::Line:
            EventsHolderPopUpLayouts::WantBuyBoostersLine();
            break;
        case BoostersType::Cross:
            EventsHolderPopUpLayouts::WantBuyBoostersCross();
            break;
        case BoostersType::Mine:
            EventsHolderPopUpLayouts::WantBuyBoostersMine();
            break;
    }
}

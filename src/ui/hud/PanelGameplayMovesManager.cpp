/*
 * Swaps the two looks of the moves counter as the remaining moves change. CheckState picks the
 * look on enable and on each buffer update, and the setters then disable one look and enable the
 * other. No flag stores the current look: the active state of the look objects is the only record.
 */
#include "ui/hud/PanelGameplayMovesManager.h"

#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/qel/EventHolder.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/PanelGameplayMovesState.h"

namespace {

std::string UpdateEvent() {
    return PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnPlayerDataUpdate);
}

}  // namespace

void PanelGameplayMovesManager::OnEnable() {
    // Runs before subscribing so the look is right at once, not only from the next update.
    CheckState();
    EventHolder::Subscribe(UpdateEvent(), Qel::Action(this, &PanelGameplayMovesManager::CheckState), true);
}

void PanelGameplayMovesManager::OnDisable() {
    EventHolder::UnsubscribeEvent(UpdateEvent(), Qel::Action(this, &PanelGameplayMovesManager::CheckState));
}

void PanelGameplayMovesManager::CheckState() {
    // With RedBelow at 6, 5 moves show red and 6 show green.
    if (AccessorPlayerDataBuffer::MovesRemain() < RedBelow) {
        SetStateRed();
    } else {
        SetStateGreen();
    }
}

void PanelGameplayMovesManager::SetStateRed() {
    PanelGameplayMovesState& red = Require(_stateRed);
    // Updates can arrive often while the look stays the same; returning here avoids disabling and
    // enabling it again.
    if (red.GetGameObject().ActiveSelf()) return;
    Require(_stateGreen).Disable();
    red.Enable();
}

void PanelGameplayMovesManager::SetStateGreen() {
    PanelGameplayMovesState& green = Require(_stateGreen);
    if (green.GetGameObject().ActiveSelf()) return;
    Require(_stateRed).Disable();
    green.Enable();
}

PanelGameplayMovesState& PanelGameplayMovesManager::Require(
    const engine::Ref<PanelGameplayMovesState>& state) const {
    PanelGameplayMovesState* live = state.Get();
    if (live == nullptr)
        throw std::logic_error("The moves counter \"" + GetGameObject().Name() + "\" misses a look");
    return *live;
}

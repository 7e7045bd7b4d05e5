/*
 * Keeps one text in step with the remaining moves. It refreshes once on enable and then on each
 * buffer update until OnDisable, so a look that was hidden for a while catches up as soon as it is
 * enabled.
 */
#include "ui/hud/PanelGameplayMovesState.h"

#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/qel/EventHolder.h"
#include "engine/scene/GameObject.h"
#include "ui/widgets/TextManager.h"

namespace {

std::string UpdateEvent() {
    return PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnPlayerDataUpdate);
}

}  // namespace

void PanelGameplayMovesState::OnEnable() {
    UpdateAmount();
    EventHolder::Subscribe(UpdateEvent(), Qel::Action(this, &PanelGameplayMovesState::UpdateAmount), true);
}

void PanelGameplayMovesState::OnDisable() {
    EventHolder::UnsubscribeEvent(UpdateEvent(), Qel::Action(this, &PanelGameplayMovesState::UpdateAmount));
}

void PanelGameplayMovesState::UpdateAmount() {
    TextManager* amount = _amount.Get();
    // The text is checked on each refresh, so a look without one throws as early as OnEnable.
    if (amount == nullptr)
        throw std::logic_error("The moves look \"" + GetGameObject().Name() + "\" has no text");
    amount->SetText(std::to_string(AccessorPlayerDataBuffer::MovesRemain()));
}

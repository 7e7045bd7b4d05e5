/*
 * Keeps a label equal to the buffer's score: one write on enable, then one per buffer update until
 * OnDisable. The number is read afresh each time, so no copy is held here.
 */
#include "ui/hud/PanelGameplayScoreAmount.h"

#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/qel/EventHolder.h"
#include "engine/scene/GameObject.h"

namespace {

std::string UpdateEvent() {
    return PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnPlayerDataUpdate);
}

}  // namespace

void PanelGameplayScoreAmount::OnEnable() {
    // Fills the label at once; the subscription alone would leave its old text until the next
    // update.
    UpdateAmount();
    EventHolder::Subscribe(UpdateEvent(), Qel::Action(this, &PanelGameplayScoreAmount::UpdateAmount), true);
}

void PanelGameplayScoreAmount::OnDisable() {
    EventHolder::UnsubscribeEvent(UpdateEvent(), Qel::Action(this, &PanelGameplayScoreAmount::UpdateAmount));
}

void PanelGameplayScoreAmount::UpdateAmount() {
    engine::UILabel* text = _text.Get();
    if (text == nullptr) throw std::logic_error("The score \"" + GetGameObject().Name() + "\" has no label");
    text->SetText(std::to_string(AccessorPlayerDataBuffer::Score()));
}

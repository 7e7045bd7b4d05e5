/*
 * Keeps a label equal to the player data's coin count, written on enable and again at each update
 * event.
 */
#include "ui/hud/CoinsAmount.h"

#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

void CoinsAmount::OnEnable() {
    // Updates raised while this was disabled were not heard, so the label is refreshed first; a
    // missing label throws before the subscription is made.
    UpdateText();
    EventsHolderPlayerData::OnPlayerDataUpdated.Subscribe(this, &CoinsAmount::UpdateText);
}

void CoinsAmount::OnDisable() {
    EventsHolderPlayerData::OnPlayerDataUpdated.Unsubscribe(this, &CoinsAmount::UpdateText);
}

void CoinsAmount::UpdateText() {
    engine::UILabel* text = _text.Get();
    if (text == nullptr) throw std::logic_error("The coins \"" + GetGameObject().Name() + "\" have no label");
    text->SetText(std::to_string(AccessorPlayerData::Coins()));
}

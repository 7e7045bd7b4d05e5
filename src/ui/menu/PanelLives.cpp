/*
 * Redraws the lives panel from the player data, on enabling and on each lives update.
 * SetPanelState picks one of the states, switches the objects to match and then writes the timer
 * text. That order matters, because the text goes only into countdown labels that are active at
 * that moment. Between updates nothing here makes the countdown tick.
 */
#include "ui/menu/PanelLives.h"

#include "app/clock/DeviceTimer.h"
#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderPopUpLayouts.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* found = object.Get()) found->SetActive(shown);
}

template <class C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (C* found = component.Get()) found->GetGameObject().SetActive(shown);
}

// A missing object counts as hidden, so without a button the panel never opens the pop-up.
bool IsShown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* found = object.Get();
    return found != nullptr && found->ActiveSelf();
}

}  // namespace

void PanelLives::Enable() {
    PanelSceneMainAbstract::Enable();
    SetPanelState();
}

void PanelLives::SubscribeToEventsAfterEnable() {
    PanelSceneMainAbstract::SubscribeToEventsAfterEnable();
    EventsHolderLivesManager::OnUpdatedLivesData.Subscribe(this, &PanelLives::SetPanelState);
}

// Undoes the subscriptions in reverse order, the panel's own before the base's.
void PanelLives::UnsubscribeFromEventsBeforeDisable() {
    EventsHolderLivesManager::OnUpdatedLivesData.Unsubscribe(this, &PanelLives::SetPanelState);
    PanelSceneMainAbstract::UnsubscribeFromEventsBeforeDisable();
}

void PanelLives::SetPanelState() {
    const std::int64_t now = DeviceTimer::CpuSeconds();
    const std::int64_t infinityEnd = AccessorPlayerData::InfinityLifeTimer();
    // Infinite lives take precedence over the life count; at the exact end second they are already
    // over.
    if (now < infinityEnd) {
        SetShown(_parts.iconInfinity, true);
        SetShown(_parts.textLivesAmount, false);
        SetPanelWithoutButton();
        SetCountdown(infinityEnd - now);
        return;
    }
    SetShown(_parts.textLivesAmount, true);
    SetShown(_parts.iconInfinity, false);
    const int lives = AccessorPlayerData::PlayerLifes();
    if (engine::UILabel* amount = _parts.textLivesAmount.Get()) amount->SetText(std::to_string(lives));
    if (lives == AccessorGameSessionSettings::MaxLifeAmount()) {
        SetPanelWithoutButton();
        SetTimerText("Full");
        return;
    }
    if (lives == 0) {
        SetPanelWithButton();
    } else {
        SetPanelWithoutButton();
    }
    // The time left is the full waiting time less what has passed since the stored stamp: 1800
    // seconds with 600 gone leaves 1200, shown as "20m 0s".
    SetCountdown(AccessorGameSessionSettings::SecondsToRecieveLife() -
                 (now - AccessorPlayerData::LifeTimer()));
}

// The button's own active flag records which layout is in place, so repeated refreshes return
// early. Both labels and the button must therefore change together, here and in
// SetPanelWithoutButton.
void PanelLives::SetPanelWithButton() {
    if (IsShown(_parts.button)) return;
    SetShown(_parts.textTimerShort, true);
    SetShown(_parts.button, true);
    SetShown(_parts.textTimerLong, false);
}

void PanelLives::SetPanelWithoutButton() {
    if (!IsShown(_parts.button)) return;
    SetShown(_parts.textTimerLong, true);
    SetShown(_parts.textTimerShort, false);
    SetShown(_parts.button, false);
}

void PanelLives::SetCountdown(std::int64_t seconds) {
    SetTimerText(CountdownText(seconds));
}

void PanelLives::SetTimerText(const std::string& text) {
    for (const auto& label : {_parts.textTimerShort, _parts.textTimerLong})
        if (engine::UILabel* found = label.Get(); found && found->GetGameObject().ActiveSelf())
            found->SetText(text);
}

// From an hour up the seconds are dropped: 3661 gives "1h 1m", while 125 gives "2m 5s". Negative
// input keeps its sign in both parts, so -90 gives "-1m -30s".
std::string PanelLives::CountdownText(std::int64_t s) {
    if (s >= 3600) return std::to_string(s / 3600) + "h " + std::to_string((s / 60) % 60) + "m";
    if (s <= -60 || s >= 60) return std::to_string(s / 60) + "m " + std::to_string(s - 60 * (s / 60)) + "s";
    return std::to_string(s) + "s";
}

void PanelLives::OpenLayoutBuyLives() {
    if (!IsShown(_parts.button)) return;
    EventsHolderPopUpLayouts::OpenLayoutBuyLives();
    EventsHolderAudio::Button();
}

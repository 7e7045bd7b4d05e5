/*
 * Keeps the streak images in step with the player data by listening for its update event. Enabling
 * only subscribes, so the images first change at the next update.
 */
#include "app/lives/WinStreakState.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/settings/AccessorGameSessionSettings.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/runtime/Debug.h"

void WinStreakState::OnEnable() {
    EventsHolderPlayerData::OnPlayerDataUpdated.Subscribe(this, &WinStreakState::PlayerDataUpdated);
}

void WinStreakState::OnDisable() {
    EventsHolderPlayerData::OnPlayerDataUpdated.Unsubscribe(this, &WinStreakState::PlayerDataUpdated);
}

void WinStreakState::TurnOffAtGameSesstion() {
    for (const engine::Ref<engine::GameObject>& image : _imagesWinStreakState) {
        if (engine::GameObject* object = image.Get()) object->SetActive(false);
    }
}

void WinStreakState::PlayerDataUpdated() {
    // Equality still hides the images: with a permission level of 10, a highest level of 10 shows
    // none and 11 shows one.
    if (AccessorGameSessionSettings::WinStreakLevelPermission() >= AccessorPlayerData::MaxAvailableLevel()) {
        TurnOffAtGameSesstion();
        return;
    }
    const int count = AccessorPlayerData::WinStreakCount();
    // This check and the next return before anything is hidden, so a count without an image leaves
    // the current one showing.
    if (count < 0 || count > 3) return;
    if (static_cast<std::size_t>(count) >= _imagesWinStreakState.size()) {
        engine::Debug::LogError("WinStreakState: no image for a win streak of " + std::to_string(count));
        return;
    }
    // Hiding all of them first leaves at most one image active.
    TurnOffAtGameSesstion();
    if (engine::GameObject* object = _imagesWinStreakState[static_cast<std::size_t>(count)].Get()) {
        object->SetActive(true);
    }
}

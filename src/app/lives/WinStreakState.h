#pragma once

#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Shows the win streak as one of four images (image i for a streak of i) once the player is past level
// WinStreakLevelPermission; refreshes after every save while enabled. An image is shown by activating its
// object.
class WinStreakState : public Singleton<WinStreakState> {
public:
    WinStreakState() = default;
    explicit WinStreakState(std::vector<engine::Ref<engine::GameObject>> imagesWinStreakState)
        : _imagesWinStreakState(std::move(imagesWinStreakState)) {}

    void OnEnable() override;
    void OnDisable() override;

    // Hides every image.
    void TurnOffAtGameSesstion();

private:
    void PlayerDataUpdated();

    std::vector<engine::Ref<engine::GameObject>> _imagesWinStreakState;
};

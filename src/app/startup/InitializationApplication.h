#pragma once

#include <memory>

#include "engine/scene/Component.h"

class PlayerData;

// The splash scene's starter: sets the graphics tier, reads the progress file into the player data and starts
// loading the scene "Main" in the splash scene's place.
class InitializationApplication final : public engine::Component {
public:
    static constexpr const char* MainSceneName = "Main";

    InitializationApplication() = default;
    explicit InitializationApplication(std::shared_ptr<PlayerData> scriptObjectPlayerData)
        : _scriptObjectPlayerData(std::move(scriptObjectPlayerData)) {}

    void Start() override;

private:
    std::shared_ptr<PlayerData> _scriptObjectPlayerData;
};

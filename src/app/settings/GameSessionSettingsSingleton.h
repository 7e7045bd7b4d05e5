#pragma once

#include <memory>

#include "app/settings/GameSessionSettingsContainerScriptObj.h"
#include "core/singleton/Singleton.h"

// The one holder of the settings asset; every reader reaches the settings through it
// (AccessorGameSessionSettings).
class GameSessionSettingsSingleton : public Singleton<GameSessionSettingsSingleton> {
public:
    GameSessionSettingsSingleton() = default;
    explicit GameSessionSettingsSingleton(std::shared_ptr<::GameSessionSettingsContainerScriptObj> asset)
        : _gameSessionSettingsContainerScriptObj(std::move(asset)) {}

    // Logs an error when the holder has no asset.
    void OnEnable() override;

    const std::shared_ptr<::GameSessionSettingsContainerScriptObj>& GameSessionSettingsContainerScriptObj()
        const {
        return _gameSessionSettingsContainerScriptObj;
    }

private:
    std::shared_ptr<::GameSessionSettingsContainerScriptObj> _gameSessionSettingsContainerScriptObj;
};

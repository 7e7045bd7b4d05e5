#pragma once

#include <memory>

#include "app/assets/AssetHolder.h"
#include "app/settings/GameSessionSettingsContainerScriptObj.h"

// The one holder of the settings asset; every reader reaches the settings through it
// (AccessorGameSessionSettings).
class GameSessionSettingsSingleton
    : public AssetHolder<GameSessionSettingsSingleton, ::GameSessionSettingsContainerScriptObj> {
public:
    using AssetHolder::AssetHolder;

    // Logs an error when the holder has no asset.
    void OnEnable() override;

    const std::shared_ptr<::GameSessionSettingsContainerScriptObj>& GameSessionSettingsContainerScriptObj()
        const {
        return HeldAsset();
    }
};

/*
 * Loads the shared data assets on first use and keeps them in a runtime system, so that later
 * callers of Of get the same set.
 */
#include "content/scenes/GameAssets.h"

#include "app/assets/DataAsset.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "app/score/ScoreForObjectsScriptObj.h"
#include "app/settings/GameSessionSettingsContainerScriptObj.h"
#include "engine/runtime/Runtime.h"

namespace content {

GameAssets& GameAssets::Of(engine::Runtime& runtime) {
    GameAssets& assets = runtime.GetOrAddSystem<GameAssets>();
    // A null player data pointer marks the set as not loaded yet.
    if (assets._playerData == nullptr) assets.Load();
    return assets;
}

void GameAssets::Load() {
    _playerData = DataAsset::Load<::PlayerData>();
    _settings = DataAsset::Load<GameSessionSettingsContainerScriptObj>();
    _buffer = DataAsset::Load<::PlayerDataBuffer>();
    _scoreTable = DataAsset::Load<ScoreForObjectsScriptObj>();
}

}  // namespace content

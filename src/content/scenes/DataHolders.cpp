/*
 * Puts the run's data assets into the scene by passing them to three singleton components on one
 * object; the assets come from GameAssets, which has to have loaded them before they are handed
 * over here.
 */
#include "content/scenes/DataHolders.h"

#include "app/player/PlayerDataSingleton.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/settings/GameSessionSettingsSingleton.h"
#include "content/scenes/GameAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

void BuildDataHolders(engine::Scene& scene, const GameAssets& assets) {
    engine::GameObject& holders = scene.CreateGameObject("Game Data");
    holders.AddComponent<PlayerDataSingleton>(assets.PlayerData(), assets.PlayerDataBuffer());
    holders.AddComponent<GameSessionSettingsSingleton>(assets.Settings());
    holders.AddComponent<ScoreForObjectDataSingleton>(assets.ScoreTable());
}

}  // namespace content

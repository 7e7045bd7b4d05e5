#include "content/Content.h"

#include "content/GameScene.h"
#include "content/PlaceholderScene.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(PlaceholderScene::Name, &PlaceholderScene::Build);
    scenes.RegisterScene(GameScene::Name, &GameScene::Build);
}

std::string FirstSceneName() { return PlaceholderScene::Name; }

}  // namespace content

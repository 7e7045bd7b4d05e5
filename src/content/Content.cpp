/*
 * Pairs each scene's name with the function that builds it and names the scene to start with.
 */
#include "content/Content.h"

#include "content/GameScene.h"
#include "content/PlaceholderScene.h"
#include "content/scenes/MainScene.h"
#include "content/scenes/SplashScene.h"
#include "content/tools/ToolScenes.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(PlaceholderScene::Name, &PlaceholderScene::Build);
    scenes.RegisterScene(GameScene::Name, &GameScene::Build);
    scenes.RegisterScene(SplashScene::Name, &SplashScene::Build);
    scenes.RegisterScene(MainScene::Name, &MainScene::Build);
    ToolScenes::Register(scenes);
}

// The name returned here has to be one that RegisterScenes registers, or there is no builder for
// it.
std::string FirstSceneName() {
    return SplashScene::Name;
}

}  // namespace content

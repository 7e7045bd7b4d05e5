/*
 * Hands the scene name unchecked to the running engine's scene manager.
 */
#include "ui/menu/MenuManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

void MenuManager::LoadScene(const std::string& sceneName) {
    engine::Runtime::Require().Scenes().LoadScene(sceneName);
}

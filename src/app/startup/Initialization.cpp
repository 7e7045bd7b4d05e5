/*
 * Sets the frame rate in Awake, so the target is in place before Start loads the scene.
 */
#include "app/startup/Initialization.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

void Initialization::Awake() {
    engine::Application::SetTargetFrameRate(60);
}

void Initialization::Start() {
    engine::Runtime::Require().Scenes().LoadScene(MainMenuSceneName);
}

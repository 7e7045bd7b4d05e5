/*
 * Runs the start-up steps in a fixed order: graphics first, then the saved progress, then the
 * request for the next scene. The progress is read before that request, so objects of the new
 * scene start with it already loaded.
 */
#include "app/startup/InitializationApplication.h"

#include "app/assets/DataAsset.h"
#include "app/player/PlayerData.h"
#include "app/progress/PlayerDataSaveSys.h"
#include "app/screen/GraphicsLevelManager.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

void InitializationApplication::Start() {
    engine::Debug::Log("--------------------------------->Splash start method: ");
    GraphicsLevelManager::Instance().OnInit();
    PlayerDataSaveSys::LoadPlayerProgress(RequireAsset(_scriptObjectPlayerData, "InitializationApplication"));
    engine::Runtime::Require().Scenes().LoadSceneAsync(MainSceneName);
    engine::Debug::Log("--------------------------------->Splash end method: ");
}

/*
 * Assembles the main scene from separate builders in a fixed order. Results of some steps feed
 * others: the loaded assets go to the data holders, the singleton templates to the storage driver,
 * and the game view to the power-up screens and the scene manager. The screen canvases are made
 * once in BuildScreens and then serve as parents for the screens built there.
 */
#include "content/scenes/MainScene.h"

#include "app/startup/ProjectSceneManager.h"
#include "app/startup/StorageDriver.h"
#include "content/scenes/DataHolders.h"
#include "content/scenes/FaderBuilder.h"
#include "content/scenes/GameAssets.h"
#include "content/scenes/GameView.h"
#include "content/scenes/HomeScreenBuilder.h"
#include "content/scenes/SingletonTemplates.h"
#include "content/screens/FlowScreens.h"
#include "content/screens/HudScreens.h"
#include "content/screens/MainMenuScreens.h"
#include "content/screens/PowerUpScreens.h"
#include "content/screens/Screens.h"
#include "content/screens/SeasonalScreens.h"
#include "content/screens/TutorialScreens.h"
#include "content/tools/ToolScreens.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/canvases/CanvasManagerBackLayouts.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/canvases/CanvasManagerPanels.h"

namespace content {

namespace {

// The canvases come first because the builders after them need them as parents. Calls that share a
// canvas add to it in the order written, which matters where siblings overlap.
void BuildScreens() {
    ScreensCanvases canvases = BuildScreensCanvases();
    BuildHomeScreen(canvases.backLayouts.GetTransform());
    engine::Transform& popUps = canvases.popUpLayouts.GetTransform();
    BuildPopUpLayoutTerms(popUps);
    BuildPopUpLayoutLevelGoals(popUps);
    BuildPopUpLayoutWinStreak(popUps);
    BuildPopUpLayoutGiftTime(popUps);
    BuildFlowScreens(canvases);
    BuildHudScreens(canvases);
    BuildGoalLists(canvases);
    BuildTutorialScreens(canvases.additionalLayouts.GetTransform());
    BuildSeasonalScreens(canvases.additionalLayouts.GetTransform(), popUps, canvases.panels.GetTransform());
    BuildMainMenu(canvases.container.GetTransform());
    BuildAdditionalLayoutGift(canvases.additionalLayouts.GetTransform());
    BuildOnPlixPlixSimulation(canvases.container.GetTransform());
    BuildDebugPanel(canvases.container.GetTransform());
}

}  // namespace

void MainScene::Build(engine::Scene& scene) {
    engine::Runtime& runtime = engine::Runtime::Require();
    BuildDataHolders(scene, GameAssets::Of(runtime));
    // Asking for the templates builds them on the first call, so the driver gets a complete list.
    scene.CreateGameObject("StorageDriver")
        .AddComponent<StorageDriver>(SingletonTemplates::Of(runtime).Prefabs());
    BuildFader(scene);
    engine::GameObject& gameView = BuildGameView(scene);
    BuildScreens();
    BuildPowerUpScreens(gameView);
    scene.CreateGameObject("ProjectSceneManager").AddComponent<ProjectSceneManager>(&gameView);
}

}  // namespace content

#include "content/scenes/SplashScene.h"

#include "app/screen/AppVersionText.h"
#include "app/startup/InitializationApplication.h"
#include "app/startup/SplashScreenManager.h"
#include "content/scenes/DataHolders.h"
#include "content/scenes/GameAssets.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/UserConsentPopUps.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIBuilder.h"
#include "services/game/AdjustInitialization.h"

namespace content {

namespace {

// Above the home screen, panels and additional layouts, below the pop-ups: the terms pop-up of a first
// start shows over the splash.
constexpr int SplashSortingOrder = 35;

void BuildSplashScreen(engine::Scene& scene) {
    engine::GameObject& splash = scene.CreateGameObject("Splash Screen");
    splash.AddComponent<SplashScreenManager>();
    engine::Canvas& canvas =
        screens::BuildScreenCanvas(splash.GetTransform(), "Splash Canvas", SplashSortingOrder);
    engine::PanelDef background;
    background.name = "Background";
    background.color = {0.02f, 0.22f, 0.4f, 1.0f};
    // A tinted sprite rather than a plain colour: sprites are drawn from a cached scaled copy.
    background.sprite = engine::SpriteFactory::White();
    engine::Image& image = engine::UIBuilder::CreatePanel(canvas.GetTransform(), background);

    engine::LabelDef title;
    title.name = "Title";
    title.placement = engine::Placement::At({0.0f, 180.0f}, {900.0f, 220.0f});
    title.text = "Reef <color=#FFD23F>Pop</color>";
    title.fontSize = 150.0f;
    title.bold = true;
    engine::UIBuilder::CreateLabel(image.GetTransform(), title);

    engine::LabelDef loading;
    loading.name = "Loading";
    loading.placement = engine::Placement::At({0.0f, -60.0f}, {900.0f, 90.0f});
    loading.text = "Loading...";
    loading.fontSize = 48.0f;
    engine::UIBuilder::CreateLabel(image.GetTransform(), loading);

    engine::LabelDef version;
    version.name = "App Version";
    version.placement = engine::Placement::At({0.0f, 60.0f}, {900.0f, 60.0f}, {0.5f, 0.0f}, {0.5f, 0.0f});
    version.fontSize = 32.0f;
    version.color = {0.75f, 0.88f, 1.0f, 1.0f};
    engine::UILabel& versionLabel = engine::UIBuilder::CreateLabel(image.GetTransform(), version);
    versionLabel.GetGameObject().AddComponent<AppVersionText>(&versionLabel);
}

}  // namespace

void SplashScene::Build(engine::Scene& scene) {
    const GameAssets& assets = GameAssets::Of(engine::Runtime::Require());
    BuildDataHolders(scene, assets);
    BuildSplashScreen(scene);
    scene.CreateGameObject("InitializationApplication")
        .AddComponent<InitializationApplication>(assets.PlayerData());
    // The consent module's pop-ups, in place before the analytics start-up first asks the module.
    RegisterUserConsentPopUps(engine::Runtime::Require());
    // Starts the analytics module, which then lives on its own object for the whole run.
    scene.CreateGameObject("AdjustInitialization").AddComponent<AdjustInitialization>();
}

}  // namespace content

/*
 * Builds the developer tools' scenes and registers them by name with the scene manager. ToolCanvas
 * starts each scene with its camera, event system and base canvas; the scene's builder then adds
 * its own screen or objects and a button back to the splash scene. Scenes made of layout windows
 * also get a component that plays the show animation in Start, after the whole scene has been
 * built.
 */
#include "content/tools/ToolScenes.h"

#include <exception>
#include <memory>
#include <string>

#include "content/scenes/SplashScene.h"
#include "content/screens/ScreenParts.h"
#include "content/templates/ContentTemplates.h"
#include "content/tools/ToolScreens.h"
#include "core/banks/JSONBank.h"
#include "engine/io/ResourceFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/LevelBankResources.h"
#include "tools/LevelEditorClickTransmitter.h"
#include "tools/LevelEditorLinkHolder.h"
#include "tools/LevelEditorPointerCtrl.h"
#include "tools/LevelEditorPointerSprites.h"
#include "tools/LevelEditorRectTransformTool.h"
#include "tools/LevelUpdateListener.h"
#include "tools/SettingsEditor.h"
#include "ui/layouts/ControllerAnimationShowHide.h"

namespace content {

namespace {

constexpr engine::Color ToolBackground{0.08f, 0.1f, 0.14f, 1.0f};

// What every tool scene has: a camera that clears the screen, the event system and a canvas.
engine::Transform& ToolCanvas(engine::Scene& scene, const std::string& name) {
    engine::GameObject& camera = scene.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    // Moved back along z, away from the plane at 0.
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().SetBackgroundColor(ToolBackground);
    // The result is dropped: the call is made so that the event system exists before any button
    // needs it.
    engine::EventSystem::Current();
    engine::GameObject& root = scene.CreateGameObject(name);
    // Order 0 puts this canvas below the tool screens, which bring canvases of their own at order
    // 60.
    return screens::BuildScreenCanvas(root.GetTransform(), name + " Canvas", 0).GetTransform();
}

// A corner button that leaves the tool for the game's start.
void AddBackToGame(engine::Transform& canvas, SettingsEditor* editor) {
    // Anchor and pivot are both the lower left corner, so the offset keeps the same distance from
    // it at any canvas size.
    engine::Button& button = screens::AddButton(
        canvas, "Button Game", "Game",
        engine::Placement::At({150.0f, 90.0f}, {240.0f, 100.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}));
    // With an editor the change of scene goes through its own LoadScene; without one the runtime's
    // scene manager is asked directly.
    if (editor != nullptr) {
        const engine::Ref<SettingsEditor> ref(editor);
        button.OnClick().AddListener([ref] {
            if (SettingsEditor* alive = ref.Get()) alive->LoadScene(std::string(SplashScene::Name));
        });
    } else {
        button.OnClick().AddListener([] {
            // The runtime is looked up at the click and not captured, so nothing happens when
            // there is none by then.
            if (engine::Runtime* runtime = engine::Runtime::Current())
                runtime->Scenes().LoadScene(SplashScene::Name);
        });
    }
}

// The tool windows are built as layouts that start hidden; a tool scene shows them once they are awake.
class ShowWindowsOnStart final : public engine::Component {
public:
    void Start() override {
        // The windows are searched for here and not stored while building, so a window added under
        // this object at any time before Start is shown as well.
        for (ControllerAnimationShowHide* window :
             GetGameObject().GetComponentsInChildren<ControllerAnimationShowHide>(true))
            window->PlayAnimationShow();
    }
};

// Takes the object above the windows: the search runs over its children, so a window built
// elsewhere would stay hidden.
void ShowWindows(engine::GameObject& root) {
    root.AddComponent<ShowWindowsOnStart>();
}

void BuildSettingsEditorScene(engine::Scene& scene) {
    engine::Transform& canvas = ToolCanvas(scene, "Level Settings Editor");
    SettingsEditor& editor = BuildLevelSettingsEditor(canvas);
    ShowWindows(canvas.GetGameObject());
    AddBackToGame(canvas, &editor);
}

// The menu is built first because its listener is what receives the bank and the catalogue; both
// are assigned before the scene builder returns, ahead of any tap on the download button.
void BuildDownloaderScene(engine::Scene& scene) {
    engine::Transform& canvas = ToolCanvas(scene, "Level Downloader");
    LevelUpdateListener& listener = BuildLevelDownloadMenu(canvas);
    // The bank whose stored paths the downloads are written over, and the catalogue they are checked
    // against, as the game scene holds them.
    engine::GameObject& levelData = scene.CreateGameObject("LevelData");
    auto& bank = levelData.AddComponent<JSONBank>();
    // A failed read is logged and the scene still opens, with the bank holding whatever was filled
    // before the error. The listener gets the bank in either case.
    try {
        LevelBankResources::Fill(bank, engine::ResourceFolder(engine::Application::ResourcesPath()));
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("The level bank cannot be read: ") + error.what());
    }
    // The bank belongs to the "LevelData" object of the same scene; the listener is only pointed
    // at it.
    listener._levelBank = &bank;
    listener._catalogue = ContentTemplates::Of(engine::Runtime::Require()).Catalogue();
    ShowWindows(canvas.GetGameObject());
    AddBackToGame(canvas, nullptr);
}

// One cursor picture per editing mode, drawn as arrows of the mode's shape.
std::shared_ptr<LevelEditorPointerSprites> PointerSprites() {
    auto sprites = std::make_shared<LevelEditorPointerSprites>();
    const LevelEditorPointerState states[] = {LevelEditorPointerState::Idle,
                                              LevelEditorPointerState::ResizeHorizontal,
                                              LevelEditorPointerState::ResizeVericatal,
                                              LevelEditorPointerState::ResizeDiagonalBotLeftToUpRight,
                                              LevelEditorPointerState::ResizeDiagonalUpRightToBotLeft,
                                              LevelEditorPointerState::Move};
    for (LevelEditorPointerState state : states) {
        engine::RingSpec ring;
        ring.size = 32;
        // The enum's value sets the thickness: each step up adds 2, starting from 4 for value 0,
        // so states with different values get different rings.
        ring.thickness = 4.0f + 2.0f * static_cast<float>(state);
        sprites->_spriteData.push_back({engine::SpriteFactory::Ring(ring)->GetTexture(), state});
    }
    // Called by hand, and only after the list is full, since this is a shared object that is not
    // attached to any game object here.
    sprites->OnEnable();
    return sprites;
}

// The editor's working rectangle with its nine handles, each an image with a click transmitter.
void BuildRectangleTool(engine::Transform& canvas) {
    engine::PanelDef area;
    area.name = "Edited Rectangle";
    area.placement = engine::Placement::At({0.0f, 0.0f}, {600.0f, 400.0f});
    area.color = {0.2f, 0.45f, 0.7f, 0.6f};
    engine::Image& rectangle = engine::UIBuilder::CreatePanel(canvas, area);
    auto& tool = rectangle.GetGameObject().AddComponent<LevelEditorRectTransformTool>();
    // The tool works on the rectangle it is attached to, so the component and its target are the
    // same object.
    tool._mainRectTransform = rectangle.GetGameObject().GetComponent<engine::RectTransform>();
    // The role number is also the index into both arrays. They have nine entries, so Midd must be
    // at most 8, and a new role needs an x and a y at its own place.
    for (int role = 0; role <= static_cast<int>(ImageCtrlRole::Midd); ++role) {
        // Handles clockwise from the top left corner, the middle last.
        const float xs[] = {0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f};
        const float ys[] = {1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f};
        engine::PanelDef handle;
        handle.name = "Handle " + std::to_string(role);
        // The same point serves as anchor and pivot, which keeps a handle inside the rectangle:
        // role 2 gives (1, 1), so the handle's top right corner lies on the rectangle's. Role 8
        // gives (0.5, 0.5), the middle.
        handle.placement =
            engine::Placement::At({0.0f, 0.0f}, {40.0f, 40.0f}, {xs[role], ys[role]}, {xs[role], ys[role]});
        handle.color = {1.0f, 0.85f, 0.3f, 1.0f};
        engine::Image& image = engine::UIBuilder::CreatePanel(rectangle.GetTransform(), handle);
        auto& transmitter = image.GetGameObject().AddComponent<LevelEditorClickTransmitter>();
        // Each entry ties the handle's object, role, image and transmitter together; the tool gets
        // pointers to parts that the scene's objects own.
        tool._imageRectCtrlArray.push_back(
            {&image.GetGameObject(), static_cast<ImageCtrlRole>(role), &image, &transmitter});
    }
}

// No ShowWindows here: the rectangle is a plain panel on the base canvas, not a layout that has to
// be shown.
void BuildEditorScene(engine::Scene& scene) {
    engine::Transform& canvas = ToolCanvas(scene, "Level Editor");
    // The holder with the pointer sprites is created before the pointer controller, each on an
    // object of its own.
    engine::GameObject& holder = scene.CreateGameObject("LevelEditorLinkHolder");
    holder.AddComponent<LevelEditorLinkHolder>()._lePointerSprites = PointerSprites();
    scene.CreateGameObject("LevelEditorPointerCtrl").AddComponent<LevelEditorPointerCtrl>();
    BuildRectangleTool(canvas);
    AddBackToGame(canvas, nullptr);
}

}  // namespace

// Only the builders are stored here; a scene's objects are created when its builder is run with
// the scene to fill.
void ToolScenes::Register(engine::SceneManager& scenes) {
    scenes.RegisterScene(std::string(LevelSettingsEditor), &BuildSettingsEditorScene);
    scenes.RegisterScene(std::string(LevelDownloader), &BuildDownloaderScene);
    scenes.RegisterScene(std::string(Editor), &BuildEditorScene);
}

}  // namespace content

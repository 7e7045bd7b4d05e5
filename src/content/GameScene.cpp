/*
 * Assembles the playing scene in code: it creates one object after another, adds the components
 * and wires them to each other by pointer. Layers are set up first, then come the camera with its
 * scenery, the storages, the play components and finally the level builder and the ground and ball
 * managers. Prefabs come from the runtime's ContentTemplates, while parents and banks are objects
 * of the scene itself. An object has to be created before the component that is given its address.
 */
#include "content/GameScene.h"

#include <memory>

#include "app/holders/StringStorage.h"
#include "content/ProjectLayers.h"
#include "content/camera/CameraBuilder.h"
#include "content/scenery/SceneryBuilder.h"
#include "content/templates/BallAnimations.h"
#include "content/templates/ContentTemplates.h"
#include "core/banks/JSONBank.h"
#include "core/banks/PrefabsBank.h"
#include "core/events/CommonObjectEventHolder.h"
#include "engine/io/ResourceFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/CommonObjectStorage.h"
#include "level/GroundObjectSpawner.h"
#include "level/LevelBankResources.h"
#include "level/LevelBuilder.h"
#include "level/LevelData.h"
#include "level/LevelStorage.h"
#include "level/ObjectManagerGameScene.h"
#include "level/ObjectSpritesController.h"
#include "level/ObjectsStorage.h"
#include "level/StorageGameScene.h"
#include "play/EndGameObserver.h"
#include "play/GameControlls.h"
#include "play/GameObserver.h"
#include "play/PlayableObjectSpawner.h"
#include "play/PlayableObjectUpdater.h"
#include "play/SelectorObjectsAroundTarget.h"
#include "play/hints/HintManager.h"
#include "ui/goals/GoalIconReceiversHolder.h"

namespace content {

namespace {

// Makes an object with no components added, to serve as a named parent for others.
engine::GameObject& Holder(engine::Scene& scene, const char* name) {
    return scene.CreateGameObject(name);
}

}  // namespace

void GameScene::Build(engine::Scene& scene) {
    ProjectLayers::Apply();
    const ContentTemplates& templates = ContentTemplates::Of(engine::Runtime::Require());

    // The scenery is built as a child of the camera rig, so it travels with the camera when the
    // rig moves.
    BuildScenery(BuildGameCamera(scene));

    auto& storage = scene.CreateGameObject("ObjectsStorage").AddComponent<ObjectsStorage>();
    storage.SetPlayableObjectPrefabHolder(templates.Catalogue());
    // A new holder is made for each build, so nothing registered in an earlier Game scene carries
    // over.
    storage.SetPlayableObjectsHolder(std::make_shared<PlayableObjectsHolder>());
    // The table's layer ids come from the same ProjectLayers constants that Apply has just named,
    // which keeps the two in step.
    scene.CreateGameObject("StringStorage").AddComponent<StringStorage>(ProjectLayers::TagData());

    auto& levels = scene.CreateGameObject("LevelStorage").AddComponent<LevelStorage>();
    engine::GameObject& levelData = scene.CreateGameObject("LevelData");
    auto& bank = levelData.AddComponent<JSONBank>();
    // The bank is filled from the resource folder before LevelData joins it on the same object.
    LevelBankResources::Fill(bank, engine::ResourceFolder(engine::Application::ResourcesPath()));
    // The bank "prefab" is the live scene object itself, not a template: LevelData is pointed at
    // the object it sits on, where the filled bank is.
    levelData.AddComponent<LevelData>()._levelBankPrefab = &levelData;

    // The receiver registry wakes first, so it hears level-built before the goal panel does.
    scene.CreateGameObject("GoalIconReceiversHolder").AddComponent<GoalIconReceiversHolder>();
    scene.CreateGameObject("PlayableObjectSpawner").AddComponent<PlayableObjectSpawner>();
    scene.CreateGameObject("GameControlls").AddComponent<GameControlls>();
    scene.CreateGameObject("SelectorObjectsAroundTarget").AddComponent<SelectorObjectsAroundTarget>();
    scene.CreateGameObject("EndGameObserver").AddComponent<EndGameObserver>();
    scene.CreateGameObject("GameObserver").AddComponent<GameObserver>();
    scene.CreateGameObject("PlayableObjectUpdater").AddComponent<PlayableObjectUpdater>();
    scene.CreateGameObject("HintManager").AddComponent<HintManager>(BallAnimations::Make());
    scene.CreateGameObject("ObjectSpritesController").AddComponent<ObjectSpritesController>();
    scene.CreateGameObject("StorageGameScene").AddComponent<StorageGameScene>();
    scene.CreateGameObject("CommonObjectStorage")
        .AddComponent<CommonObjectStorage>()
        .SetCommonObjectEventHolder(std::make_shared<CommonObjectEventHolder>());

    // These four parents exist before the builder so that their addresses can be handed to it; the
    // active one is also given to ObjectManagerGameScene at the end.
    engine::GameObject& structure = Holder(scene, "LevelStructureHolder");
    engine::GameObject& geometry = Holder(scene, "GeometryHolder");
    engine::GameObject& active = Holder(scene, "InGameActiveHolder");
    engine::GameObject& inactive = Holder(scene, "InGameInactiveHolder");
    auto& builder = scene.CreateGameObject("LevelBuilder").AddComponent<LevelBuilder>();
    // Read from the store while the scene is being built, so LevelStorage has to be created
    // earlier in this method.
    builder._currentLevelData = levels.CurrentLevel();
    builder._stageBackgroundHolder = templates.Backgrounds();
    builder._levelMeshPrefab = &templates.LevelMesh();
    builder._fanPrefab = &templates.Fan();
    for (engine::GameObject* coral : templates.Corals()) builder._coralPrefabs.emplace_back(coral);
    // Maps a sprite shape to the template that draws it. The single entry uses the level mesh's
    // own shape as its key and the same template as _levelMeshPrefab, so that template must carry
    // a SpriteShapeController.
    builder._spriteMeshCtrlData = {
        {templates.LevelMesh().GetComponent<engine::SpriteShapeController>()->GetSpriteShape(),
         &templates.LevelMesh()}};
    builder._levelStructureHolder = &structure;
    builder._geometryHolder = &geometry;
    builder._inGameActiveHolder = &active;
    builder._inGameInactiveHolder = &inactive;

    engine::GameObject& pieceBank = scene.CreateGameObject("GroundObjectPrefabBank");
    auto& pieces = pieceBank.AddComponent<PrefabsBank>();
    // Bank entries follow the order of GroundPieces(), so reordering the templates changes which
    // index each piece has.
    for (engine::GameObject* piece : templates.GroundPieces()) pieces.m_Prefabs.emplace_back(piece);
    Holder(scene, "GroundObjectsHolder");
    // The spawner is given the bank's game object and not the PrefabsBank component, just as
    // LevelData is given its bank.
    scene.CreateGameObject("GroundObjectSpawner")
        .AddComponent<GroundObjectSpawner>()
        ._groundObjectPrefabBank = &pieceBank;

    // Shares the InGameActiveHolder object with the level builder, so both work under one parent.
    scene.CreateGameObject("ObjectManagerGameScene")
        .AddComponent<ObjectManagerGameScene>()
        ._inGameBallsHolder = &active;
}

}  // namespace content

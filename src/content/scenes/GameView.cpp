/*
 * Builds the playing field, then gathers its visible roots under one object, so that the whole
 * view can be switched through that object. Afterwards it connects the player data from GameAssets
 * to the level store and the object catalogue. Objects are found by name among the scene's roots,
 * so GameScene::Build has to run first and the names must match those it gives; a missing one is
 * logged and the build goes on.
 */
#include "content/scenes/GameView.h"

#include <array>
#include <memory>
#include <string_view>

#include "app/player/PlayerData.h"
#include "content/GameScene.h"
#include "content/scenes/GameAssets.h"
#include "content/templates/ContentTemplates.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "level/CatalogueGoalIds.h"
#include "level/CurrentLevelRecord.h"
#include "level/LevelStorage.h"

namespace content {

namespace {

// The roots of the playing field that belong to the game view; the ground pieces' spawner with their holder,
// since it looks the holder up among the active objects whenever it is enabled.
constexpr std::array<std::string_view, 7> VisibleRoots = {
    "Main Camera",          "LevelStructureHolder", "GeometryHolder",     "InGameActiveHolder",
    "InGameInactiveHolder", "GroundObjectsHolder",  "GroundObjectSpawner"};

// Gives the first root with that name, or null; children are not searched.
engine::GameObject* RootNamed(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* root : scene.RootObjects()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

}  // namespace

engine::GameObject& BuildGameView(engine::Scene& scene) {
    GameScene::Build(scene);
    engine::GameObject& gameView = scene.CreateGameObject("GameScene");
    // Each name is looked up afresh, so no walk over the roots is under way when SetParent moves
    // one of them.
    for (std::string_view name : VisibleRoots) {
        if (engine::GameObject* root = RootNamed(scene, name)) {
            root->GetTransform().SetParent(&gameView.GetTransform());
        } else {
            engine::Debug::LogError("The playing field has no \"" + std::string(name) +
                                    "\" for the game view");
        }
    }

    PlayerData& playerData = *GameAssets::Of(engine::Runtime::Require()).PlayerData();
    // The level store is not in VisibleRoots, so the loop has left it where this lookup can find
    // it.
    engine::GameObject* levels = RootNamed(scene, "LevelStorage");
    LevelStorage* storage = levels != nullptr ? levels->GetComponent<LevelStorage>() : nullptr;
    if (storage != nullptr) {
        playerData.SetCurrentLevelScripObj(std::make_shared<CurrentLevelRecord>(storage->CurrentLevel()));
    } else {
        engine::Debug::LogError("The playing field has no level store for the player data");
    }
    playerData.SetGoalCatalogue(
        std::make_shared<CatalogueGoalIds>(ContentTemplates::Of(engine::Runtime::Require()).Catalogue()));
    return gameView;
}

}  // namespace content

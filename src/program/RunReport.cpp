/*
 * Gathers the state of a running game into a JSON document and writes such a document to disk.
 * Collect asks the player's data, the field, the level watch and the runtime afresh on each call
 * and keeps nothing between calls. Its helpers fill in zeros or empty values for objects they do
 * not find, so readers can count on the same top-level keys. Write takes a finished document and
 * does not depend on its keys.
 */
#include "program/RunReport.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "app/player/PlayerData.h"
#include "app/player/PlayerDataSingleton.h"
#include "app/startup/ProjectSceneManager.h"
#include "content/GameScene.h"
#include "core/kinds/PrefabName.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectContainer.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/TouchSystemPlayableObject.h"
#include "program/AutoPlayer.h"
#include "program/LevelWatch.h"

namespace {

// Sets zeros first and overwrites them once player data is found, so the keys exist either way.
// "level" can be set three times, the later source winning: 0, then the player's current level,
// then the number of the level in the level storage.
void AddPlayer(engine::JsonDocument& report) {
    engine::JsonDocument player = {{"coins", 0}, {"lives", 0}, {"maxAvailableLevel", 0}};
    report["level"] = 0;
    report["moves"] = 0;
    report["score"] = 0;
    report["stage"] = 0;
    report["winStreak"] = 0;
    report["goals"] = engine::JsonDocument::array();
    const auto* holder = engine::FindObjectOfType<PlayerDataSingleton>(true);
    // Either step can come up empty: there may be no holder, or a holder without data yet.
    const PlayerData* data = holder != nullptr ? holder->PlayerData().get() : nullptr;
    if (data != nullptr) {
        report["level"] = data->CurrentLevel();
        report["moves"] = data->MovesRemain();
        report["score"] = data->Score();
        report["stage"] = data->Stage();
        report["winStreak"] = data->WinStreakCount();
        for (const std::string& id : data->GoalObjectsId())
            report["goals"].push_back({{"id", id}, {"left", data->GetAmountToCollect(id)}});
        // Replaces the whole object, so a key added to the zeros at the top must be added here as
        // well.
        player = {{"coins", data->Coins()},
                  {"lives", data->PlayerLifes()},
                  {"maxAvailableLevel", data->MaxAvailableLevel()}};
    }
    report["player"] = player;
    // The level on the field, when one was built.
    if (const auto* levels = engine::FindObjectOfType<LevelStorage>(true);
        levels != nullptr && levels->CurrentLevel())
        report["level"] = levels->CurrentLevel()->LevelNum();
}

// Counts by kind name the registered objects that are active on the scene. A kind with none there
// has no key at all, so readers must take a missing key as 0.
engine::JsonDocument ObjectsOnField() {
    std::map<std::string, int> counts;
    if (const auto* storage = engine::FindObjectOfType<ObjectsStorage>(true); storage != nullptr) {
        if (const auto& registry = storage->PlayableObjectsHolder(); registry) {
            for (const auto& container : registry->ActiveObjects()) {
                if (container->IsActiveOnScene())
                    ++counts[PrefabNameToString(container->DataContainer().ObjectId())];
            }
        }
    }
    // Starting from object() keeps the value an object even when nothing was counted.
    engine::JsonDocument objects = engine::JsonDocument::object();
    for (const auto& [kind, count] : counts) objects[kind] = count;
    return objects;
}

// The game view is the start-up's game object while it is active; a run without start-up shows the game
// scene itself or nothing of the game.
bool GameViewOpen(engine::Runtime& runtime) {
    // Once a manager is found its answer is final: a missing or inactive view means false, and the
    // scene's name is not consulted.
    if (const auto* manager = engine::FindObjectOfType<ProjectSceneManager>(true); manager != nullptr) {
        const engine::GameObject* view = manager->GetGameScene();
        return view != nullptr && view->ActiveInHierarchy();
    }
    return runtime.Scenes().ActiveScene().Name() == content::GameScene::Name;
}

}  // namespace

engine::JsonDocument RunReport::Collect(engine::Runtime& runtime) {
    engine::JsonDocument report = engine::JsonDocument::object();
    report["view"] = GameViewOpen(runtime) ? "game" : "main";
    AddPlayer(report);
    report["touchState"] =
        TouchSystemPlayableObject::StateName(TouchSystemPlayableObject::TouchStateCurrent());
    report["objects"] = ObjectsOnField();
    // Copied from the object AddPlayer made, so this must come after that call.
    report["lives"] = report["player"]["lives"];
    const LevelWatch& watch = LevelWatch::Require(runtime);
    report["result"] = LevelWatch::ResultName(watch.LevelResult());
    report["lockedSeconds"] = watch.LockedSeconds();
    report["openLayouts"] = LevelWatch::OpenLayouts();
    // What a careful player would tap now, for tools that tap from outside (a real window's clicks).
    AutoPlayer planner(runtime, 0);
    // Null is set first so the key is present even when the planner has no tap to offer.
    report["nextTap"] = nullptr;
    if (const auto tap = planner.NextTap())
        report["nextTap"] = {{"target", tap->target}, {"x", tap->pixel.x}, {"y", tap->pixel.y}};
    report["frames"] = runtime.FrameCount();
    report["gameTime"] = runtime.GameTime();
    return report;
}

void RunReport::Write(const std::filesystem::path& file, const engine::JsonDocument& report) {
    // Written beside and then moved over the file, so a reader never sees half a report.
    std::filesystem::path part = file;
    // Appends to the file name: "out/report.json" becomes "out/report.json.part". Staying in the
    // same folder means the rename need not cross file systems.
    part += ".part";
    {
        // The inner block closes the stream, and so flushes it, before the rename below.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot write the report " + file.string());
        out << report.dump(2) << '\n';
        // Throwing here comes before the rename, so an earlier report at the path is left as it
        // was.
        if (!out) throw std::runtime_error("cannot write the report " + file.string());
    }
    std::error_code error;
    // The error_code form does not throw, which lets this failure be worded like the ones above,
    // with the system's reason added.
    std::filesystem::rename(part, file, error);
    if (error) throw std::runtime_error("cannot write the report " + file.string() + ": " + error.message());
}

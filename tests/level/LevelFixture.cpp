/*
 * Builds the catalogue of object kinds from the project's own data table and offers helpers that
 * make level texts for the tests. The constructor needs the headless harness, whose template scene
 * holds the objects the catalogue points to. LevelText wraps bare keys, and WithPlayableDefaults
 * can then fill in what a playable level needs.
 */
#include "level/LevelFixture.h"

#include <unordered_map>

#include "engine/io/JsonRecord.h"
#include "engine/io/ResourceFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/LevelJsonFile.h"
#include "level/PlayableObjectTable.h"

namespace level_test {

LevelFixture::LevelFixture() {
    const engine::ResourceFolder resources(support::HeadlessHarness::SourceDataDir());
    const auto rows = PlayableObjectTable::Parse(resources.LoadText(PlayableObjectTable::ResourcePath));
    std::unordered_map<std::string, engine::GameObject*> templates;
    engine::Scene& store = _harness.Runtime().Templates();
    const auto lookup = [&](std::string_view name) -> engine::GameObject* {
        // Rows may share a template name, so the object is created on first use and the same
        // pointer is returned afterwards.
        auto [slot, added] = templates.try_emplace(std::string(name), nullptr);
        if (added) slot->second = &store.CreateGameObject(std::string(name));
        return slot->second;
    };
    _catalogue =
        std::make_shared<PlayableObjectPrefabHolder>(PlayableObjectTable::BuildEntries(rows, lookup));
}

LevelDataScripObj LevelFixture::Load(std::string_view levelText, int levelNum) const {
    return LevelDataScripObj::Prepare(LevelJsonFile::Parse(levelText), "test", levelNum, _catalogue);
}

std::string WithPlayableDefaults(std::string_view levelText) {
    engine::JsonDocument document = engine::JsonRecord::Parse(levelText);
    // Text without a gameLevel object is returned unchanged, so a test can still pass a broken
    // level through.
    if (!document.is_object() || !document["gameLevel"].is_object()) return std::string(levelText);
    engine::JsonDocument& level = document["gameLevel"];
    const engine::JsonDocument spawnRects =
        engine::JsonDocument::parse(R"([{"positionMin": [-6.0, 10.0], "positionMax": [6.0, 13.0]}])");
    // A level that has either form of stage description keeps it. The default stage has no
    // spawnRects; the loop below adds them, as it does for a test's own stages that lack them.
    if (!level.contains("stageData") && !level.contains("stages")) {
        level["stageData"] =
            engine::JsonDocument::parse(R"([{"stageMin": [-8.5, -15.0], "stageMax": [8.5, 15.0],
            "bacgroundPosition": [0.0, 0.0], "backgroundScale": [1.0, 1.0], "gravity": [0.0, -9.81]}])");
    }
    if (level["stageData"].is_array()) {
        for (auto& stage : level["stageData"])
            if (stage.is_object() && !stage.contains("spawnRects")) stage["spawnRects"] = spawnRects;
    }
    // A missing list and an empty one are treated alike; both get one ball kind with weight 1.
    if (!level.contains("ballsInGame") || level["ballsInGame"] == engine::JsonDocument::array()) {
        level["ballsInGame"] =
            engine::JsonDocument::parse(R"([{"ballId": "BallRed", "dropChanceRelative": 1}])");
    }
    return document.dump();
}

std::string LevelText(std::string_view levelBody) {
    // An empty body gives {"gameLevel": {}}, which is still valid JSON.
    return "{\"gameLevel\": {" + std::string(levelBody) + "}}";
}

}  // namespace level_test

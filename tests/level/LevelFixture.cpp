#include "level/LevelFixture.h"

#include <unordered_map>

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

std::string LevelText(std::string_view levelBody) {
    return "{\"gameLevel\": {" + std::string(levelBody) + "}}";
}

}  // namespace level_test

/*
 * Brings up a game scene without a display and lets tests launch shipped or handwritten levels in
 * it. The constructor sets up settings and player data, loads the scene and then connects the
 * player data to the level store and the catalogue. Launch raises the prepare-level event, and the
 * query methods read the registry that the level fills. AddedRecorder listens to the same registry
 * events from the side.
 */
#include "level/FieldRun.h"

#include "app/assets/DataAsset.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerDataBuffer.h"
#include "app/player/PlayerDataSingleton.h"
#include "app/progress/PlayerDataSaveSys.h"
#include "app/settings/GameSessionSettingsContainerScriptObj.h"
#include "app/settings/GameSessionSettingsSingleton.h"
#include "content/GameScene.h"
#include "content/ProjectLayers.h"
#include "content/templates/ContentTemplates.h"
#include "core/banks/JSONBank.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "level/CatalogueGoalIds.h"
#include "level/CurrentLevelRecord.h"
#include "level/LevelBuilder.h"
#include "level/LevelFixture.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"

namespace level_test {

// Members initialise in the order the class declares them, so the harness is running before the
// assets load and is destroyed after they are released.
FieldRun::FieldRun(engine::RuntimeOptions options)
    : _harness(std::move(options)),
      _settings(DataAsset::Load<GameSessionSettingsContainerScriptObj>()),
      _playerData(DataAsset::Load<PlayerData>()),
      _buffer(DataAsset::Load<PlayerDataBuffer>()) {
    // Kept across loads, as start-up keeps them; the player data subscribes before the field exists, so it
    // resets a level before the builder builds.
    engine::GameObject& settings = engine::CreateGameObject("Settings");
    settings.AddComponent<GameSessionSettingsSingleton>(_settings);
    engine::DontDestroyOnLoad(settings);
    engine::GameObject& player = engine::CreateGameObject("Player data");
    player.AddComponent<PlayerDataSingleton>(_playerData, _buffer);
    engine::DontDestroyOnLoad(player);
    PlayerDataSaveSys::LoadPlayerProgress(*_playerData);
    engine::SceneManager& scenes = _harness.Runtime().Scenes();
    scenes.RegisterScene(content::GameScene::Name, &content::GameScene::Build);
    scenes.LoadScene(content::GameScene::Name);
    // Follows LoadScene, and the frame at the end lets the finished wiring settle before a test
    // launches anything.
    _playerData->SetCurrentLevelScripObj(
        std::make_shared<CurrentLevelRecord>(LevelStorage::Require().CurrentLevel()));
    _playerData->SetGoalCatalogue(
        std::make_shared<CatalogueGoalIds>(content::ContentTemplates::Of(_harness.Runtime()).Catalogue()));
    _harness.RunFrames(1);
}

// Runs before the members are destroyed, so the layer tables are reset while the harness still
// exists.
FieldRun::~FieldRun() {
    content::ProjectLayers::Reset();
}

LevelBuilder& FieldRun::Builder() const {
    return LevelBuilder::Require();
}

PlayableObjectsHolder& FieldRun::Registry() const {
    return ObjectsStorage::RequireRegistry();
}

// Finds the bank by object name and dereferences the result, so it needs the game scene loaded.
JSONBank& FieldRun::Bank() const {
    return *engine::FindGameObject("LevelData")->GetComponent<JSONBank>();
}

void FieldRun::ReadyRegistry() const {
    Registry().InsertHolderData(*engine::FindGameObject("InGameInactiveHolder"),
                                *engine::FindGameObject("InGameActiveHolder"));
}

void FieldRun::Launch(int levelNum) {
    EventsHolderCommon::PrepareLevelToLaunch(levelNum);
}

// Level numbers count from 1: level 5 is stored at index 4, and 0 would wrap round to a huge
// index. The text stays in the bank, so launching the same number again plays it again.
void FieldRun::Launch(const std::string& levelText, int levelNum) {
    JSONBank& bank = Bank();
    // A bank that is too short grows with empty texts up to the requested place.
    if (bank.m_JsonFiles.size() < static_cast<size_t>(levelNum))
        bank.m_JsonFiles.resize(static_cast<size_t>(levelNum));
    bank.m_JsonFiles[static_cast<size_t>(levelNum) - 1] = WithPlayableDefaults(levelText);
    Launch(levelNum);
}

std::vector<engine::GameObject*> FieldRun::OnField() const {
    std::vector<engine::GameObject*> objects;
    for (const auto& container : Registry().ActiveObjects()) {
        // The registry's active list can hold containers that are not on the scene, so each one is
        // asked.
        if (container->IsActiveOnScene()) objects.push_back(container->PlayableGameObject());
    }
    return objects;
}

std::vector<engine::GameObject*> FieldRun::OnFieldOfKind(PrefabName kind) const {
    std::vector<engine::GameObject*> objects;
    for (const auto& container : Registry().ActiveObjects()) {
        if (container->IsActiveOnScene() && container->DataContainer().ObjectId() == kind)
            objects.push_back(container->PlayableGameObject());
    }
    return objects;
}

AddedRecorder::AddedRecorder()
    : _handler([this](engine::GameObject* object, PrefabName kind) {
          added.push_back({object, kind});
      }) {
    // The handler captures this, which is why the recorder cannot be copied and why its destructor
    // has to unsubscribe.
    EventsHolderPlayableObject::OnPlayableAddedOnScene.Subscribe(_handler);
}

AddedRecorder::~AddedRecorder() {
    EventsHolderPlayableObject::OnPlayableAddedOnScene.UnsubscribeAll(_handler);
}

// Keeps the order of the events and any repeats, so tests can compare whole sequences.
std::vector<PrefabName> AddedRecorder::Kinds() const {
    std::vector<PrefabName> kinds;
    for (const Added& entry : added) kinds.push_back(entry.kind);
    return kinds;
}

}  // namespace level_test

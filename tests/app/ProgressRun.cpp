/*
 * Builds the small run that progress tests share: option and resource helpers prepare the folders,
 * and the constructor starts a harness and hangs the loaded assets on their holders.
 */
#include "ProgressRun.h"

#include <fstream>

#include "app/assets/DataAsset.h"
#include "app/player/PlayerDataSingleton.h"
#include "app/progress/PlayerDataSaveSys.h"
#include "app/settings/GameSessionSettingsSingleton.h"
#include "engine/scene/GameObject.h"

namespace apptest {

engine::RuntimeOptions Options(const std::filesystem::path& resources, const std::filesystem::path& data) {
    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.resourcesDir = resources;
    options.dataDir = data;
    return options;
}

void WriteResource(const std::filesystem::path& resources, const std::string& path, const std::string& text) {
    const std::filesystem::path file = resources / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << text;
}

// The harness is the first member declared, so it is running before the assets are loaded through
// it.
ProgressRun::ProgressRun(engine::RuntimeOptions options)
    : harness(std::move(options)),
      settings(DataAsset::Load<GameSessionSettingsContainerScriptObj>()),
      playerData(DataAsset::Load<PlayerData>()),
      buffer(DataAsset::Load<PlayerDataBuffer>()) {
    engine::CreateGameObject("Settings").AddComponent<GameSessionSettingsSingleton>(settings);
    engine::CreateGameObject("Player data").AddComponent<PlayerDataSingleton>(playerData, buffer);
}

EvilPlayerProgressContainer ProgressRun::NewPlayer() const {
    return PlayerDataSaveSys::NewPlayerContainer();
}

}  // namespace apptest

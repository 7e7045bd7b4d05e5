#pragma once

#include <memory>

#include "engine/runtime/RuntimeSystem.h"

class GameSessionSettingsContainerScriptObj;
class PlayerData;
class PlayerDataBuffer;
class ScoreForObjectsScriptObj;

namespace engine {
class Runtime;
}

namespace content {

// The data assets of the run, loaded once, when the first scene that refers to them is built: the player
// data first, so its handlers come first on every event it shares with the scene "Main"; then the settings,
// the per-level buffer and the score table.
class GameAssets final : public engine::RuntimeSystem {
public:
    static GameAssets& Of(engine::Runtime& runtime);

    const std::shared_ptr<::PlayerData>& PlayerData() const { return _playerData; }
    const std::shared_ptr<GameSessionSettingsContainerScriptObj>& Settings() const { return _settings; }
    const std::shared_ptr<::PlayerDataBuffer>& PlayerDataBuffer() const { return _buffer; }
    const std::shared_ptr<ScoreForObjectsScriptObj>& ScoreTable() const { return _scoreTable; }

private:
    void Load();

    std::shared_ptr<::PlayerData> _playerData;
    std::shared_ptr<GameSessionSettingsContainerScriptObj> _settings;
    std::shared_ptr<::PlayerDataBuffer> _buffer;
    std::shared_ptr<ScoreForObjectsScriptObj> _scoreTable;
};

}  // namespace content

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/kinds/PrefabName.h"
#include "support/HeadlessHarness.h"

class GameSessionSettingsContainerScriptObj;
class JSONBank;
class LevelBuilder;
class PlayableObjectsHolder;
class PlayerData;
class PlayerDataBuffer;

namespace engine {
class GameObject;
}

namespace level_test {

// A headless run of the game view's playing field: the progress side (the shipped settings, a new player's
// data and its buffer, wired to the level store and the catalogue, as start-up leaves them) and the game
// scene with the shipped levels in its bank. Leaves the project's layer tables as it found them.
class FieldRun {
public:
    explicit FieldRun(engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions());
    ~FieldRun();
    FieldRun(const FieldRun&) = delete;
    FieldRun& operator=(const FieldRun&) = delete;

    support::HeadlessHarness& Harness() { return _harness; }
    LevelBuilder& Builder() const;
    PlayableObjectsHolder& Registry() const;
    JSONBank& Bank() const;
    PlayerData& Player() const { return *_playerData; }

    // Hands the registry its two parent objects, as a level's construction does.
    void ReadyRegistry() const;
    // Raises prepare-level for a shipped level; the level stands when this returns.
    void Launch(int levelNum);
    // The same with a text of its own in the bank's place of levelNum.
    void Launch(const std::string& levelText, int levelNum);
    // The registry's objects on the field.
    std::vector<engine::GameObject*> OnField() const;
    std::vector<engine::GameObject*> OnFieldOfKind(PrefabName kind) const;

private:
    support::HeadlessHarness _harness;
    std::shared_ptr<GameSessionSettingsContainerScriptObj> _settings;
    std::shared_ptr<PlayerData> _playerData;
    std::shared_ptr<PlayerDataBuffer> _buffer;
};

// Every object-added event while it lives.
class AddedRecorder {
public:
    struct Added {
        engine::GameObject* object;
        PrefabName kind;
    };
    AddedRecorder();
    ~AddedRecorder();
    AddedRecorder(const AddedRecorder&) = delete;
    AddedRecorder& operator=(const AddedRecorder&) = delete;

    std::vector<PrefabName> Kinds() const;
    std::vector<Added> added;

private:
    Delegate<void(engine::GameObject*, PrefabName)> _handler;
};

}  // namespace level_test

#pragma once

#include "core/banks/JSONBank.h"
#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class LevelDataScripObj;

// Parses the level bank's texts into the level store's records. Prepare-level loads the current level and
// then raises level-ready, or, when the level cannot be loaded, logs one error naming the level and the
// key at fault, leaves the record as it was and raises EventsHolderLevel's load-failed instead.
class LevelData : public Singleton<LevelData> {
public:
    // Subscribes LoadCurrentLevelData to prepare-level while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The prepare-level handler.
    void LoadCurrentLevelData(int levelNum);
    // Level levelNum (the bank's text levelNum - 1) into the current / the inspected level; raises nothing.
    // False, with the error logged and the record untouched, when it cannot be loaded.
    bool LoadLevel(int levelNum);
    bool LoadInspectLevel(int levelNum);

    // The highest level a player can reach: the settings' MaxPossibleToPlayLevel, or the bank's size when the
    // bank holds fewer levels.
    int LastPlayableLevel(int maxPossibleToPlayLevel);

    // The cached bank, else the bank component of _levelBankPrefab (then cached); null when neither exists.
    ::JSONBank* JSONBank();
    void SetJSONBank(::JSONBank* bank) { _jsonBank = bank; }

    // Editor-set: the scene object that carries the level bank.
    engine::Ref<engine::GameObject> _levelBankPrefab;

private:
    bool Load(int levelNum, LevelDataScripObj& target);

    engine::Ref<::JSONBank> _jsonBank;
};

/*
 * Turns the score text into a lookup table in two stages. OnEnable loads a record and buffers it;
 * InsertDataContainer later converts its kind names, when StorageDriver runs the queued action.
 */
#include "app/score/ScoreForObjectsScriptObj.h"

#include <stdexcept>

#include "app/startup/StorageDriver.h"
#include "core/kinds/PrefabNameHolder.h"
#include "core/tools/FileIOTool.h"
#include "engine/runtime/Debug.h"

// The starting values come from a default ScoreJsonData, so they always match the defaults used
// for loading.
ScoreForObjectsScriptObj::ScoreForObjectsScriptObj(std::string directoryPath, std::string fileName)
    : _directoryPath(std::move(directoryPath)),
      _fileName(std::move(fileName)),
      _scoreMultiplier(ScoreJsonData{}._scoreMultiplier),
      _scorePerMove(ScoreJsonData{}._scorePerMove) {}

void ScoreForObjectsScriptObj::OnEnable() {
    ScoreJsonData record;
    FileIOTool::LoadJsonFile(_directoryPath, _fileName, record);
    InsertDataContainerWhenPrefabNameIsReady(std::move(record));
}

void ScoreForObjectsScriptObj::InsertDataContainerWhenPrefabNameIsReady(ScoreJsonData container) {
    // The queued action takes no argument and may run immediately, so the record has to be in the
    // buffer first. A later record replaces one still waiting.
    _containerBuffer = std::move(container);
    StorageDriver::CallWhenOrIfReady(
        StorageDriver::Action(this, &ScoreForObjectsScriptObj::InsertDataContainer));
}

void ScoreForObjectsScriptObj::InsertDataContainer() {
    _scoreJsonData = _containerBuffer;
    const PrefabNameHolder& names = PrefabNameHolder::Require();
    // Both results are built aside and moved in at the end, so a rebuild replaces the old entries
    // and does not add to them.
    std::map<PrefabName, int> lookup;
    std::vector<ObjectScoreData> pairs;
    for (const ScoreJsonData::ScoreForObjectData& entry : _scoreJsonData._scoreForObjectData) {
        PrefabName kind = PrefabName::Non;
        try {
            kind = names.GetPrefabNameFromString(entry._objectId);
        } catch (const std::out_of_range&) {
            engine::Debug::LogError("\t Score table: \"" + entry._objectId +
                                    "\" names no object kind; it scores 0");
            continue;
        }
        // emplace leaves an existing key alone: a kind listed with 10 and then 30 keeps 10 and
        // gets one pair.
        if (!lookup.emplace(kind, entry._value).second) {
            engine::Debug::LogError("\t Score table: \"" + entry._objectId +
                                    "\" is listed again; its first score is kept");
            continue;
        }
        pairs.push_back({kind, entry._value});
    }
    _scoreForObjectData = std::move(lookup);
    _scoreMultiplier = _scoreJsonData._scoreMultiplier;
    _scorePerMove = _scoreJsonData._scorePerMove;
    _objectScoreData = std::move(pairs);
}

int ScoreForObjectsScriptObj::GetScoreForObject(PrefabName objectId) const {
    const auto found = _scoreForObjectData.find(objectId);
    return found == _scoreForObjectData.end() ? 0 : found->second;
}

/*
 * Turns a level number into a filled record in the level store and reports the outcome as an
 * event. LoadLevel and LoadInspectLevel differ only in the record they pass to Load. Load takes
 * the text from the bank, parses it, prepares a separate record, checks that, and only then
 * replaces the target, so a failure at any of those steps leaves the target alone.
 */
#include "level/LevelData.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/events/EventsHolderCommon.h"
#include "engine/runtime/Debug.h"
#include "level/EventsHolderLevel.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelJsonFile.h"
#include "level/LevelStorage.h"
#include "level/LevelValidator.h"
#include "level/ObjectsStorage.h"

void LevelData::OnEnable() {
    EventsHolderCommon::OnPrepareLevelToLaunch.Subscribe(this, &LevelData::LoadCurrentLevelData);
}

void LevelData::OnDisable() {
    EventsHolderCommon::OnPrepareLevelToLaunch.Unsubscribe(this, &LevelData::LoadCurrentLevelData);
}

void LevelData::LoadCurrentLevelData(int levelNum) {
    // Level-ready follows only a complete load, so every hearer sees the new record whole.
    if (LoadLevel(levelNum)) {
        EventsHolderCommon::LevelReadyToLaunch();
    } else {
        EventsHolderLevel::LevelLoadFailed(levelNum);
    }
}

bool LevelData::LoadLevel(int levelNum) {
    // The target is fetched before Load enters its try block, so an exception from this lookup
    // goes to the caller instead of becoming false.
    return Load(levelNum, *LevelStorage::Require().CurrentLevel());
}

bool LevelData::LoadInspectLevel(int levelNum) {
    return Load(levelNum, *LevelStorage::Require().InspectedLevel());
}

int LevelData::LastPlayableLevel(int maxPossibleToPlayLevel) {
    const ::JSONBank* bank = JSONBank();
    const int bankSize = bank == nullptr ? 0 : static_cast<int>(bank->m_JsonFiles.size());
    // With a limit of 50 and a bank of 30 texts the answer is 30; without a bank it is 0.
    return std::min(maxPossibleToPlayLevel, bankSize);
}

::JSONBank* LevelData::JSONBank() {
    if (::JSONBank* cached = _jsonBank.Get()) return cached;
    // A holder without the component leaves the cache null, so the next call searches again.
    if (engine::GameObject* holder = _levelBankPrefab.Get()) _jsonBank = holder->GetComponent<::JSONBank>();
    return _jsonBank.Get();
}

bool LevelData::Load(int levelNum, LevelDataScripObj& target) {
    std::string name = "Level " + std::to_string(levelNum);
    try {
        const ::JSONBank* bank = JSONBank();
        if (bank == nullptr) throw std::runtime_error("there is no level bank");
        const std::string* path = bank->LevelPath(levelNum);
        // The name grows as facts become known, so an error thrown before this point is logged
        // with the level number alone.
        if (path != nullptr) name += " (\"" + *path + "\")";
        const std::string* text = bank->LevelText(levelNum);
        if (text == nullptr) {
            throw std::out_of_range("the level bank holds levels 1 to " +
                                    std::to_string(bank->m_JsonFiles.size()));
        }
        LevelDataScripObj prepared =
            LevelDataScripObj::Prepare(LevelJsonFile::Parse(*text), path != nullptr ? *path : std::string(),
                                       levelNum, ObjectsStorage::RequireCatalogue());
        // Refused before anything changes: a level nobody can play would take the life for nothing.
        LevelValidator::CheckPlayable(prepared);
        target.Insert(std::move(prepared));
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(name + " cannot be loaded: " + error.what());
        return false;
    }
}

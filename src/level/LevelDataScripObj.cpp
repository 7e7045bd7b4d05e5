/*
 * Builds a level record from a parsed text and answers queries from the tables derived from it.
 * Every InsertLevelData call goes through Prepare, which checks the raw limits, fills a fresh
 * record and checks that record, and then through Insert, which moves it over the old one. Fill
 * therefore never works on a record in use, and an exception leaves the old contents in place.
 * Kind texts are resolved through the catalogue stored in the record, so later queries use the
 * same one as the load.
 */
#include "level/LevelDataScripObj.h"

#include <cstdint>
#include <stdexcept>

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "level/CatalogueKeyNotFound.h"
#include "level/LevelDataError.h"
#include "level/LevelKey.h"
#include "level/LevelPoint.h"
#include "level/LevelValidator.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"

namespace {

// A function-local static is built on first use, so a source can be installed even during static
// initialisation of another source file. All records share it.
std::function<LevelDataScripObj::CameraDefaults()>& CameraDefaultsSource() {
    static std::function<LevelDataScripObj::CameraDefaults()> source;
    return source;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

void LevelDataScripObj::SetCameraDefaultsSource(std::function<CameraDefaults()> source) {
    CameraDefaultsSource() = std::move(source);
}

LevelDataScripObj::CameraDefaults LevelDataScripObj::CameraDefaultsNow() {
    const auto& source = CameraDefaultsSource();
    // Calling an empty std::function would throw, so without a source the struct's own defaults,
    // 1.25 and 1.0, are returned.
    return source ? source() : CameraDefaults{};
}

void LevelDataScripObj::InsertLevelData(const LevelJsonData& currentLevelJsonData, std::string levelFileName,
                                        int levelNum) {
    InsertLevelData(currentLevelJsonData, std::move(levelFileName), levelNum,
                    ObjectsStorage::RequireCatalogue());
}

void LevelDataScripObj::InsertLevelData(const LevelJsonData& currentLevelJsonData, std::string levelFileName,
                                        int levelNum,
                                        std::shared_ptr<const PlayableObjectPrefabHolder> catalogue) {
    // Prepare finishes before Insert begins, so whatever it throws leaves this record as it was.
    Insert(Prepare(currentLevelJsonData, std::move(levelFileName), levelNum, std::move(catalogue)));
}

// The record is taken by value, so a caller can move it in. Assigning the whole object replaces
// every table at once, and no entry of the previous level remains.
void LevelDataScripObj::Insert(LevelDataScripObj prepared) {
    *this = std::move(prepared);
    LogAllowedAmounts();
}

LevelDataScripObj LevelDataScripObj::Prepare(const LevelJsonData& levelJsonData, std::string levelFileName,
                                             int levelNum,
                                             std::shared_ptr<const PlayableObjectPrefabHolder> catalogue) {
    if (!catalogue) throw std::invalid_argument("a level needs an object catalogue to resolve its kinds");
    // The limits are checked on the raw tree, before Fill copies it and walks its lists.
    LevelValidator::CheckLimits(levelJsonData.gameLevel);
    LevelDataScripObj prepared;
    // The catalogue must be in place before Fill, which resolves object ids through Catalogue()
    // and would get a logic_error while it is null.
    prepared._catalogue = std::move(catalogue);
    prepared.Fill(levelJsonData, std::move(levelFileName), levelNum);
    LevelValidator::CheckReadable(prepared);
    return prepared;
}

// Appends to the lists and maps without clearing them, so it must run once on a new record. A
// second run would find the first run's goals and kinds and report them as duplicates.
void LevelDataScripObj::Fill(const LevelJsonData& levelJsonData, std::string levelFileName, int levelNum) {
    _levelFileName = std::move(levelFileName);
    _levelNum = levelNum;
    // The copy has to come before Level(), which returns a reference into this member; everything
    // below reads the record's own tree, not the argument.
    _currentLevelJsonData = levelJsonData;
    const LevelJsonData::Level& level = Level();
    const engine::JsonPath& levelKey = LevelKey();

    // Mesh names are the keys of the built meshes: an absent name counts as the empty name.
    const engine::JsonPath meshesKey = levelKey.Child("levelMeshes");
    // Each mesh is compared with those before it, so the later one gets the blame. For the names
    // a, b, a the error points at element 2 and says that mesh 0 already uses the name.
    for (std::size_t i = 0; i < level.levelMeshes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (level.levelMeshes[j].name != level.levelMeshes[i].name) continue;
            throw LevelDataError(meshesKey.Element(i).Child("name").ToString(),
                                 "the mesh name " + Quoted(level.levelMeshes[i].name) +
                                     " is already used by mesh " + std::to_string(j));
        }
    }

    // The two goal lists run in step: index i in both belongs to goal i. Repeated ids are let
    // through here and refused when the dictionary is built at the end.
    for (const LevelJsonData::Goal& goal : level.goal) {
        _goalObjectId.push_back(goal.objectToCollectID);
        _goalObjectAmount.push_back(goal.amountToCollect);
    }
    _movesToComplete = level.movesToComplete;
    _ballMaxAmount = level.ballsAmount;
    _bgId = level.bgId;
    for (const auto& flowerBall : level.flowerBallsInGame) {
        _ballUsedByFlowerSpawnChenceRelative.push_back(flowerBall.dropChanceRelative);
    }
    // Ball texts stay as written; the spawner resolves them when it draws.
    for (const auto& ball : level.ballsInGame) {
        _ballIdUsedInLevel.push_back(ball.ballId);
        _ballSpawnChanceRelative.push_back(ball.dropChanceRelative);
    }

    const engine::JsonPath objectsKey = levelKey.Child("objectsInGame");
    for (std::size_t i = 0; i < level.objectsInGame.size(); ++i) {
        const auto& object = level.objectsInGame[i];
        const engine::JsonPath entryKey = objectsKey.Element(i);
        const engine::JsonPath where = entryKey.Child("objectId");
        std::string memberName;
        try {
            // Older ids and member names both become the member name, so two spellings of one kind
            // meet as the same key in the map below.
            memberName = Catalogue().GetNormalizedStringObjectId(object.objectId);
        } catch (const CatalogueKeyNotFound&) {
            throw LevelDataError(where.ToString(), Quoted(object.objectId) +
                                                       " is neither a kind's member name nor an older id");
        }
        const PrefabName kind = KindByName(memberName, where);
        // emplace keeps the existing entry and returns false for a kind already present, which
        // turns a repeat into an error instead of a silently ignored amount.
        if (!_objectAllowedAmountOnSceneMap.emplace(kind, object.objectsAmount).second) {
            throw LevelDataError(where.ToString(), "the kind " + memberName + " is listed twice");
        }
        // Added only after every check on the entry has passed, so the three lists stay equal in
        // length and share one index.
        _objectIdUsedInLevel.push_back(std::move(memberName));
        _objectIdUsedInLevelEnum.push_back(kind);
        _objectAllowedAmountOnScene.push_back(object.objectsAmount);
    }

    std::vector<LevelJsonData::CheckerOnScene> checkers;
    const auto& single = level.checkerOnScene;
    // The single checker counts only when it is active and both its points are given. It goes
    // first: with two more in the array, it has index 0 and they have 1 and 2.
    if (single.active && LevelPoint::IsGiven(single.positionBuoy1) &&
        LevelPoint::IsGiven(single.positionBuoy2)) {
        checkers.push_back(single);
    }
    checkers.insert(checkers.end(), level._checkerOnSceneArray.begin(), level._checkerOnSceneArray.end());
    // Without checkers the optional stays empty rather than holding an empty list, so readers must
    // test it before use.
    if (!checkers.empty()) _checkerDataArray = std::move(checkers);

    const engine::JsonPath goalsKey = levelKey.Child("goal");
    for (std::size_t i = 0; i < _goalObjectId.size(); ++i) {
        if (!_goalDictionary.emplace(_goalObjectId[i], _goalObjectAmount[i]).second) {
            throw LevelDataError(
                goalsKey.Element(i).Child("objectToCollectID").ToString(),
                "the goal id " + Quoted(_goalObjectId[i]) + " is already a goal of the level");
        }
    }
}

// One index serves both lists because Fill adds to them together. The amounts printed are the
// per-kind scene limits.
void LevelDataScripObj::LogAllowedAmounts() const {
    for (std::size_t k = 0; k < _objectIdUsedInLevelEnum.size(); ++k) {
        Log::LogOut(" [ " + std::to_string(k) + " ] ");
        Log::LogOut("Goal Object ID : " + PrefabNameToString(_objectIdUsedInLevelEnum[k]));
        Log::LogOut("Goal Object Value : " + std::to_string(_objectAllowedAmountOnScene[k]));
    }
}

const PlayableObjectPrefabHolder& LevelDataScripObj::Catalogue() const {
    // A logic_error rather than a LevelDataError, since the cause is a query on a record that
    // never went through Prepare, not a bad text.
    if (!_catalogue) throw std::logic_error("the level record has not been filled");
    return *_catalogue;
}

// The key path serves only the error message; the lookup depends on the text alone.
PrefabName LevelDataScripObj::KindByName(std::string_view text, const engine::JsonPath& where) const {
    if (const auto kind = Catalogue().TryGetPrefabEnumIdByString(text)) return *kind;
    throw LevelDataError(where.ToString(), Quoted(text) + " names no kind");
}

// Resolves the stored texts anew on each call and throws at the first that names no kind. If the
// second ball is unknown, the error names element 1 of ballsInGame.
std::vector<PrefabName> LevelDataScripObj::GetBallKindsUsedInLevel() const {
    const engine::JsonPath ballsKey = LevelKey().Child("ballsInGame");
    std::vector<PrefabName> kinds;
    for (std::size_t i = 0; i < _ballIdUsedInLevel.size(); ++i) {
        const engine::JsonPath entryKey = ballsKey.Element(i);
        kinds.push_back(KindByName(_ballIdUsedInLevel[i], entryKey.Child("ballId")));
    }
    return kinds;
}

bool LevelDataScripObj::CheckIfGoal(std::string_view objectId) const {
    // The map's transparent comparator allows a search by string_view without building a string.
    // Goal ids are stored as written, so the match is exact and an older id is not translated.
    return _goalDictionary.find(objectId) != _goalDictionary.end();
}

int LevelDataScripObj::GetMaxAllowedOnScene(PrefabName objectId) const {
    const auto found = _objectAllowedAmountOnSceneMap.find(objectId);
    // A listed kind with an amount of 0 gives the same answer as an unlisted one.
    return found == _objectAllowedAmountOnSceneMap.end() ? 0 : found->second;
}

// Scores from 0 to 2147483647 pass unchanged, while 4294967295 comes out as -1.
std::vector<int> LevelDataScripObj::GetStarScore() const {
    std::vector<int> scores;
    for (const LevelJsonData::Key& key : Level().key) {
        // The low 32 bits as a signed number, as the star displays have always read it.
        scores.push_back(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(key.score))));
    }
    return scores;
}

std::string LevelDataScripObj::GetNormalizedObjectId(std::string_view objectId) const {
    const engine::GameObject* fieldTemplate = Catalogue().GetPrefab(objectId);
    if (fieldTemplate == nullptr) {
        throw CatalogueKeyNotFound("the kind " + Catalogue().GetNormalizedStringObjectId(objectId) +
                                   " has no field template");
    }
    // The result is the template object's own name, which need not equal the catalogue's member
    // name for the kind.
    return fieldTemplate->Name();
}

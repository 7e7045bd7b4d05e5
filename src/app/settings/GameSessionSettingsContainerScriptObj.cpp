/*
 * Fills the settings asset from its text resource and keeps the values in use apart from the
 * record they came from. OnEnable loads a fresh record, InsertDataContainer repairs it, stores it
 * in _container and copies the permitted fields to _settings, and GetCurrentDataIntoContainer
 * copies them the other way. Both copies walk the record's JsonFields list, so a field takes part
 * only if it is listed there. The file also tracks which asset currently feeds the logger's
 * switch.
 */
#include "app/settings/GameSessionSettingsContainerScriptObj.h"

#include <array>
#include <string_view>
#include <tuple>

#include "core/log/Log.h"
#include "core/tools/FileIOTool.h"
#include "engine/runtime/Debug.h"

namespace {

// The asset whose LogOutput the logger reads; only that asset takes the switch away again.
const GameSessionSettingsContainerScriptObj* logSwitchOwner = nullptr;

// Calls `visit` once per entry of JsonFields, in list order, through a comma fold. The entries
// differ in type, so the visitor has to be a generic lambda.
template <class F>
void ForEachSetting(F&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, GameSessionSettingsJsonData::JsonFields());
}

// An array whose readers index it by booster size (or by size class) must hold between `least` and `most`
// values; anything else falls back to the default array.
template <class T>
void CheckLength(std::vector<T>& values, const std::vector<T>& defaults, std::string_view key,
                 std::size_t least, std::size_t most) {
    // Both bounds are inclusive: with 1 to 3 allowed, three thresholds pass and four are rejected.
    if (values.size() >= least && values.size() <= most) return;
    engine::Debug::LogError("\t Game settings: \"" + std::string(key) + "\" holds " +
                            std::to_string(values.size()) + " values where " + std::to_string(least) +
                            (least == most ? "" : " to " + std::to_string(most)) +
                            " are needed; its defaults are used");
    // The whole array is replaced, not padded, so values from the text are never mixed with
    // defaults.
    values = defaults;
}

// Repairs the record in place before anything reads it. The five explosion size arrays are not
// checked here, because the asset serves its own copies of them.
void Sanitize(GameSessionSettingsJsonData& settings) {
    const GameSessionSettingsJsonData defaults;
    // One value per booster size 0, 1 and 2.
    CheckLength(settings._boosterRowExplosionForce, defaults._boosterRowExplosionForce,
                "_boosterRowExplosionForce", 3, SIZE_MAX);
    CheckLength(settings._boosterCrossExplosionForce, defaults._boosterCrossExplosionForce,
                "_boosterCrossExplosionForce", 3, SIZE_MAX);
    CheckLength(settings._boosterMineExplosionForce, defaults._boosterMineExplosionForce,
                "_boosterMineExplosionForce", 3, SIZE_MAX);
    CheckLength(settings._boosterRowRayNum, defaults._boosterRowRayNum, "_boosterRowRayNum", 3, SIZE_MAX);
    CheckLength(settings._boosterCrossExplosionWhide, defaults._boosterCrossExplosionWhide,
                "_boosterCrossExplosionWhide", 3, SIZE_MAX);
    CheckLength(settings._boosterCrossRayNum, defaults._boosterCrossRayNum, "_boosterCrossRayNum", 3,
                SIZE_MAX);
    CheckLength(settings._boosterRowCombineDistance, defaults._boosterRowCombineDistance,
                "_boosterRowCombineDistance", 3, SIZE_MAX);
    CheckLength(settings._boosterCrossCombineDistance, defaults._boosterCrossCombineDistance,
                "_boosterCrossCombineDistance", 3, SIZE_MAX);
    // Each threshold is a size class whose booster the coloured ball picks from its three kinds.
    CheckLength(settings._ballAmountToSpawnBooster, defaults._ballAmountToSpawnBooster,
                "_ballAmountToSpawnBooster", 1, 3);
    if (settings._secondsToRecieveLife < 1) {
        engine::Debug::LogError("\t Game settings: \"_secondsToRecieveLife\" is " +
                                std::to_string(settings._secondsToRecieveLife) +
                                "; a life needs at least one second, the default is used");
        settings._secondsToRecieveLife = defaults._secondsToRecieveLife;
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so _container already holds the
// record's defaults when the five size arrays copy from it. Moving _container below them in the
// class would make them copy from an object not yet built. Later loads replace _container but
// leave these copies as they are.
GameSessionSettingsContainerScriptObj::GameSessionSettingsContainerScriptObj(std::string directoryPath,
                                                                             std::string fileName)
    : _directoryPath(std::move(directoryPath)),
      _fileName(std::move(fileName)),
      _boosterRowExplosionW(_container._boosterRowExplosionW),
      _boosterRowExplosionH(_container._boosterRowExplosionH),
      _boosterCrossExplosionW(_container._boosterCrossExplosionW),
      _boosterCrossExplosionH(_container._bosterCrossExplosionH),
      _boosterMineExplosionRadius(_container._boosterMineExplosionRadius) {}

// The installed switch captures this asset's address, so it must be removed before the asset goes.
// If another asset was enabled later, the switch is that one's and stays.
GameSessionSettingsContainerScriptObj::~GameSessionSettingsContainerScriptObj() {
    if (logSwitchOwner == this) {
        Log::SetSwitchSource({});
        logSwitchOwner = nullptr;
    }
}

void GameSessionSettingsContainerScriptObj::OnEnable() {
    // A fresh record for each load, so a key absent from the text gets its default and not a value
    // left from an earlier load.
    GameSessionSettingsJsonData record;
    FileIOTool::LoadJsonFile(_directoryPath, _fileName, record);
    engine::Debug::Log(" ------------------------------------------------");
    engine::Debug::Log(" GameSessionSettings scriptable object OnEnable ");
    InsertDataContainer(std::move(record));
    GetCurrentDataIntoContainer(_container);
    logSwitchOwner = this;
    // LogOutput is read each time the switch is asked, so changing the member takes effect without
    // installing the switch again.
    Log::SetSwitchSource([this] { return LogOutput; });
}

// Keys are compared by their exact spelling in the record, including "_bosterCrossExplosionH"; a
// renamed key has to be renamed here too.
bool GameSessionSettingsContainerScriptObj::StaysInRecord(std::string_view key) {
    static constexpr std::array<std::string_view, 7> keys{
        "_debug",
        "_logOutput",
        "_boosterRowExplosionW",
        "_boosterRowExplosionH",
        "_boosterCrossExplosionW",
        "_bosterCrossExplosionH",
        "_boosterMineExplosionRadius",
    };
    for (std::string_view kept : keys) {
        if (kept == key) return true;
    }
    return false;
}

// Takes the record by value, so the repairs do not touch the caller's copy. They must come before
// the move, so that _container and _settings both receive repaired values.
void GameSessionSettingsContainerScriptObj::InsertDataContainer(GameSessionSettingsJsonData container) {
    Sanitize(container);
    _container = std::move(container);
    ForEachSetting([this](const auto& field) {
        if (!StaysInRecord(field.key)) _settings.*(field.member) = _container.*(field.member);
    });
}

// Skipped fields keep whatever `container` held before the call, so a caller passing a new record
// gets the defaults for them.
void GameSessionSettingsContainerScriptObj::GetCurrentDataIntoContainer(
    GameSessionSettingsJsonData& container) const {
    ForEachSetting([&](const auto& field) {
        if (!StaysInRecord(field.key) && field.key != "_onPlixPlixLevelPassed") {
            container.*(field.member) = _settings.*(field.member);
        }
    });
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/assets/DataAsset.h"
#include "app/settings/GameSessionSettingsJsonData.h"

// The settings data asset. Loading reads the settings text resource (DirectoryPath + "/" + FileName) over the
// record's defaults and takes every setting from it, except the values the asset owns (the two diagnostic
// switches, the highest playable level, the gift-timer level, the five booster explosion sizes and the
// initial questionnaire flag), which the text never changes. Read through AccessorGameSessionSettings.
class GameSessionSettingsContainerScriptObj : public DataAsset {
public:
    static constexpr const char* DefaultDirectoryPath = "Settings";
    static constexpr const char* DefaultFileName = "GameSessionSettings";

    explicit GameSessionSettingsContainerScriptObj(std::string directoryPath = DefaultDirectoryPath,
                                                   std::string fileName = DefaultFileName);
    ~GameSessionSettingsContainerScriptObj() override;

    // Reads the text over the defaults, takes its settings and installs the logger's switch (LogOutput).
    void OnEnable() override;

    // Makes `container` the asset's record and takes its settings. Arrays shorter (or longer) than their
    // readers need are replaced by their defaults, and a life period below one second by the default period,
    // each with a logged error.
    void InsertDataContainer(GameSessionSettingsJsonData container);
    // Copies the values in use back into `container`, except the keys whose values stay in the record
    // ("_debug", "_logOutput", the five explosion sizes) and "_onPlixPlixLevelPassed".
    void GetCurrentDataIntoContainer(GameSessionSettingsJsonData& container) const;

    const std::string& DirectoryPath() const { return _directoryPath; }
    const std::string& FileName() const { return _fileName; }
    // The record the asset was last filled from.
    const GameSessionSettingsJsonData& Container() const { return _container; }
    // The settings in use, field for field as the record names them; the keys that stay in the record are not
    // read from here (the asset's own values below serve them).
    const GameSessionSettingsJsonData& Settings() const { return _settings; }

    const std::vector<float>& BoosterRowExplosionW() const { return _boosterRowExplosionW; }
    const std::vector<float>& BoosterRowExplosionH() const { return _boosterRowExplosionH; }
    const std::vector<float>& BoosterCrossExplosionW() const { return _boosterCrossExplosionW; }
    const std::vector<float>& BoosterCrossExplosionH() const { return _boosterCrossExplosionH; }
    const std::vector<float>& BoosterMineExplosionRadius() const { return _boosterMineExplosionRadius; }
    bool onPlixKelvoQuestionnaire() const { return _onPlixKelvoQuestionnaire; }

    // Owned by the asset (authoring data); the settings text does not change them.
    bool DebugMode = false;
    bool LogOutput = false;
    int MaxPossibleToPlayLevel = 551;
    int GiftTimerLevel = 4;

private:
    static bool StaysInRecord(std::string_view key);

    std::string _directoryPath;
    std::string _fileName;
    GameSessionSettingsJsonData _container;
    GameSessionSettingsJsonData _settings;
    std::vector<float> _boosterRowExplosionW;
    std::vector<float> _boosterRowExplosionH;
    std::vector<float> _boosterCrossExplosionW;
    std::vector<float> _boosterCrossExplosionH;
    std::vector<float> _boosterMineExplosionRadius;
    bool _onPlixKelvoQuestionnaire = false;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/LevelJsonData.h"
#include "tools/SettingsSaveLoadFile.h"

namespace engine {
class InputField;
class UILabel;
}  // namespace engine

class SettingsBallObject;
class SettingsExtraObject;
class SettingsGoalObject;

// The level settings editor: pick a level by number, see and change its stages, moves, ball amount, the drop
// chance of each ball colour, the amount of each extra object and the goals, and save it to the data folder.
// Edits change only the level in memory until SaveLevel. A failing operation logs an error and changes
// nothing; a failed selection keeps the previous level with its number.
class SettingsEditor : public SettingsSaveLoadFile {
public:
    // Collects the rows under the three holders, in hierarchy order.
    void Start() override;

    void SelectLevel(std::string_view levelToSelect);
    void SetLevelData();
    void SetStages(std::string_view val);
    void SetMoves(std::string_view val);
    void SetBallAmount(std::string_view val);
    void SetBallPercentage(int val, const std::string& ballId);
    void SetExtraObjectAmount(int val, const std::string& objectId);
    void SetGoalAmount(int val, const std::string& objectId);
    // False, with the error logged, when nothing is selected or the file cannot be written.
    bool SaveLevel();
    void LoadScene(const std::string& scene);
    static void setChildTxtStringValue(engine::GameObject& parentObject, std::string_view childName,
                                       const std::string& value);

    std::optional<int> SelectedLevel() const { return _selected ? std::optional<int>(level) : std::nullopt; }
    const LevelJsonData::Level& CurentLevel() const { return levelJsonData.gameLevel; }

    // Editor-set.
    engine::Ref<engine::UILabel> levelsInGames;
    engine::Ref<engine::InputField> stagesField;
    engine::Ref<engine::InputField> movesField;
    engine::Ref<engine::InputField> ballAmountField;
    engine::Ref<engine::GameObject> settingsBallObjectHolder;
    engine::Ref<engine::GameObject> settingsExtraObjectHolder;
    engine::Ref<engine::GameObject> settingsGoalObjectHolder;

private:
    // `levelJsonData.gameLevel` is the level record every edit goes to.
    bool SetNumber(std::string_view val, int LevelJsonData::Level::*field);

    std::vector<engine::Ref<SettingsBallObject>> ballObjects;
    std::vector<engine::Ref<SettingsExtraObject>> extraObjects;
    std::vector<engine::Ref<SettingsGoalObject>> goalObjects;
    int level = 0;
    bool _selected = false;
    LevelJsonData levelJsonData;
};

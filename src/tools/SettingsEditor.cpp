/*
 * Edits one level record in memory: SelectLevel loads it, SetLevelData copies it out to the number
 * fields and rows, the setters write typed values back, and SaveLevel stores it under the selected
 * number. Start has to run first, because it fills the row lists that SetLevelData walks. Display
 * goes through the rows' Data setters, which do not call back, while a typed value returns through
 * a row's Apply. In the three lists a value of 0 or less means that the entry is absent.
 */
#include "tools/SettingsEditor.h"

#include <exception>

#include "engine/runtime/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILabel.h"
#include "tools/DecimalText.h"
#include "tools/SettingsBallObject.h"
#include "tools/SettingsExtraObject.h"
#include "tools/SettingsGoalObject.h"

using engine::Debug;

namespace {

// An unset or destroyed holder gives an empty list, so SetLevelData passes over that kind of row
// without an error.
template <class Row>
std::vector<engine::Ref<Row>> RowsUnder(const engine::Ref<engine::GameObject>& holder) {
    std::vector<engine::Ref<Row>> rows;
    if (engine::GameObject* object = holder.Get()) {
        for (Row* row : object->GetComponentsInChildren<Row>(true)) rows.emplace_back(row);
    }
    return rows;
}

// One rule for the three lists: entries of the id take the value, or go when it is 0 or less; a positive
// value that matched nothing is appended.
template <class Entry>
void EditList(std::vector<Entry>& list, std::string Entry::*id, int Entry::*value, const std::string& key,
              int val) {
    std::vector<Entry> edited;
    bool matched = false;
    for (const Entry& entry : list) {
        if (entry.*id != key) {
            edited.push_back(entry);
            continue;
        }
        // The loop goes on after a match, so duplicates of an id all change. From red 30, blue 20:
        // red 50 keeps its place before blue, red 0 leaves only blue, green 10 goes to the end,
        // and green 0 changes nothing.
        matched = true;
        if (val <= 0) continue;
        edited.push_back(entry);
        edited.back().*value = val;
    }
    if (val > 0 && !matched) {
        Entry added;
        added.*id = key;
        added.*value = val;
        edited.push_back(added);
    }
    list = std::move(edited);
}

// The rows still alive.
template <class Row>
std::vector<Row*> Live(const std::vector<engine::Ref<Row>>& rows) {
    std::vector<Row*> live;
    for (const auto& row : rows) {
        if (Row* alive = row.Get()) live.push_back(alive);
    }
    return live;
}

// The loaded number goes into the placeholder and the text is emptied. An untouched field
// therefore reports empty text, which SetNumber ignores, and the record keeps its value.
void ShowNumber(const engine::Ref<engine::InputField>& field, int value) {
    if (engine::InputField* input = field.Get()) {
        input->SetText("");
        input->SetPlaceholder(std::to_string(value));
    }
}

}  // namespace

void SettingsEditor::Start() {
    ballObjects = RowsUnder<SettingsBallObject>(settingsBallObjectHolder);
    extraObjects = RowsUnder<SettingsExtraObject>(settingsExtraObjectHolder);
    goalObjects = RowsUnder<SettingsGoalObject>(settingsGoalObjectHolder);
    if (engine::UILabel* label = levelsInGames.Get()) label->SetText("Levels in game: ???");
}

void SettingsEditor::SelectLevel(std::string_view levelToSelect) {
    if (levelToSelect.empty()) return;
    try {
        const int number = DecimalText::Require(levelToSelect);
        // Parsing and loading both finish before any member is assigned, so an exception from
        // either leaves the record, its number and the selected flag in agreement.
        LevelJsonData loaded = LoadJsonFile(number);
        levelJsonData = std::move(loaded);
        level = number;
        _selected = true;
    } catch (const std::exception& error) {
        Debug::LogError("Level \"" + std::string(levelToSelect) + "\" cannot be selected: " + error.what());
        return;
    }
    SetLevelData();
}

void SettingsEditor::SetLevelData() {
    if (auto* events = engine::FindObjectOfType<engine::EventSystem>())
        events->SetSelectedGameObject(nullptr);
    const LevelJsonData::Level& record = levelJsonData.gameLevel;
    ShowNumber(stagesField, record.stages);
    ShowNumber(movesField, record.movesToComplete);
    ShowNumber(ballAmountField, record.ballsAmount);
    // Every row starts from 0 for each level, so nothing of the level shown before stays.
    for (SettingsBallObject* row : Live(ballObjects)) {
        // The Data setter only displays. SetBallPercentage would reach EditList through Apply, and
        // its "0" would erase the ball from the record before the loop below could read it.
        row->SetBallPercentageData("0");
        for (const auto& ball : record.ballsInGame) {
            // If the record holds an id twice, the last entry is the one left on display.
            if (ball.ballId == row->ballId()) row->SetBallPercentageData(std::to_string(ball.dropChance));
        }
    }
    for (SettingsExtraObject* row : Live(extraObjects)) {
        row->SetObjectAmountData("0");
        for (const auto& object : record.objectsInGame) {
            if (object.objectId == row->objectId())
                row->SetObjectAmountData(std::to_string(object.objectsAmount));
        }
    }
    for (SettingsGoalObject* row : Live(goalObjects)) {
        row->SetGoalAmountData("0");
        for (const auto& goal : record.goal) {
            if (goal.objectToCollectID == row->goalId())
                row->SetGoalAmountData(std::to_string(goal.amountToCollect));
        }
    }
}

// The member pointer picks the field to change: "12" from SetMoves stores 12 in movesToComplete.
// Empty text returns quietly, while unparsable text is logged; both leave the record as it was.
bool SettingsEditor::SetNumber(std::string_view val, int LevelJsonData::Level::*field) {
    if (val.empty()) return false;
    const auto value = DecimalText::Parse(val);
    if (!value) {
        Debug::LogError("The level settings take whole numbers, not \"" + std::string(val) + "\"");
        return false;
    }
    levelJsonData.gameLevel.*field = *value;
    return true;
}

void SettingsEditor::SetStages(std::string_view val) {
    SetNumber(val, &LevelJsonData::Level::stages);
}
void SettingsEditor::SetMoves(std::string_view val) {
    SetNumber(val, &LevelJsonData::Level::movesToComplete);
}
void SettingsEditor::SetBallAmount(std::string_view val) {
    SetNumber(val, &LevelJsonData::Level::ballsAmount);
}

// The three list setters differ only in the list and the two member pointers they pass, so a
// change to EditList affects balls, extra objects and goals alike.
void SettingsEditor::SetBallPercentage(int val, const std::string& ballId) {
    using B = LevelJsonData::BallsInGame;
    EditList(levelJsonData.gameLevel.ballsInGame, &B::ballId, &B::dropChance, ballId, val);
}

void SettingsEditor::SetExtraObjectAmount(int val, const std::string& objectId) {
    using O = LevelJsonData::ObjectsInGame;
    EditList(levelJsonData.gameLevel.objectsInGame, &O::objectId, &O::objectsAmount, objectId, val);
}

void SettingsEditor::SetGoalAmount(int val, const std::string& objectId) {
    using G = LevelJsonData::Goal;
    EditList(levelJsonData.gameLevel.goal, &G::objectToCollectID, &G::amountToCollect, objectId, val);
}

bool SettingsEditor::SaveLevel() {
    // The flag is needed because level starts at 0, which alone cannot tell "nothing selected"
    // from a selected level 0.
    if (!_selected) {
        Debug::LogError("No level is selected, so there is nothing to save");
        return false;
    }
    try {
        // A failed write leaves the edited record in memory, so the save can be tried again.
        SaveJsonFile(levelJsonData, level);
    } catch (const std::exception& error) {
        Debug::LogError("Level " + std::to_string(level) + " cannot be saved: " + error.what());
        return false;
    }
    return true;
}

void SettingsEditor::LoadScene(const std::string& scene) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Scenes().LoadScene(scene);
}

// Looks at direct children only and does not stop at the first match: every child of that name is
// updated, and one carrying both a label and a field gets the value in both.
void SettingsEditor::setChildTxtStringValue(engine::GameObject& parentObject, std::string_view childName,
                                            const std::string& value) {
    engine::Transform& parent = parentObject.GetTransform();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i).GetGameObject();
        if (child.Name() != childName) continue;
        if (auto* label = child.GetComponent<engine::UILabel>()) label->SetText(value);
        if (auto* field = child.GetComponent<engine::InputField>()) field->SetText(value);
    }
}

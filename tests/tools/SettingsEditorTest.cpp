/*
 * Checks how the settings editor changes a level in memory, saves it and reads it back, using a
 * small editor put together by hand instead of the scene. Text goes to the editor or to one of its
 * ball, extra and goal rows, which change the editor's current level; placeholders and amounts
 * then show what that level holds. The disk is untouched until SaveLevel writes into the harness's
 * data folder, and from then on selecting that number reads the saved level. A last test covers
 * the component that keeps its first instance and destroys later ones.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UILabel.h"
#include "level/LevelJsonFile.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "tools/JsonTestSave.h"
#include "tools/SettingsBallObject.h"
#include "tools/SettingsEditor.h"
#include "tools/SettingsExtraObject.h"
#include "tools/SettingsGoalObject.h"
#include "tools/SettingsSaveLoadFile.h"

namespace {

using Level = LevelJsonData::Level;

// Creates a row below its holder with the id as both object name and constructor argument. It fits
// the ball, extra and goal rows alike, since it needs only that constructor and an inputField
// member. The scene owns the object; the reference is valid as long as the object lives.
template <class Row>
Row& AddRow(engine::GameObject& holder, const std::string& id) {
    engine::GameObject& object = engine::CreateGameObject(id, &holder.GetTransform());
    auto& row = object.AddComponent<Row>(id);
    row.inputField = &object.AddComponent<engine::InputField>();
    return row;
}

// An editor over the shipped levels (level 1: red, orange, blue, green at 25 each, goals red 8 and orange 8;
// level 2: blue, red, green at 33, goals blue 10 and red 8), with a data folder of its own.
class SettingsEditorTest : public testing::Test {
protected:
    // Links and rows are all in place before the single frame at the end, so start-up work done in
    // that frame finds a complete editor.
    SettingsEditorTest() {
        engine::GameObject& root = engine::CreateGameObject("Level Settings");
        editor = &root.AddComponent<SettingsEditor>();
        label = &engine::CreateGameObject("Label", &root.GetTransform()).AddComponent<engine::UILabel>();
        editor->levelsInGames = label;
        editor->stagesField =
            &engine::CreateGameObject("Stages", &root.GetTransform()).AddComponent<engine::InputField>();
        editor->movesField =
            &engine::CreateGameObject("Moves", &root.GetTransform()).AddComponent<engine::InputField>();
        editor->ballAmountField =
            &engine::CreateGameObject("Balls", &root.GetTransform()).AddComponent<engine::InputField>();
        engine::GameObject& balls = engine::CreateGameObject("Balls Holder", &root.GetTransform());
        engine::GameObject& extras = engine::CreateGameObject("Extras Holder", &root.GetTransform());
        engine::GameObject& goals = engine::CreateGameObject("Goals Holder", &root.GetTransform());
        editor->settingsBallObjectHolder = &balls;
        editor->settingsExtraObjectHolder = &extras;
        editor->settingsGoalObjectHolder = &goals;
        // The ids are chosen to meet both sides of the edit rule: level 1 lists the orange ball
        // and the red goal, but no purple ball, barrel or blue goal. Level 2 has no orange ball
        // but does have a blue goal.
        orange = &AddRow<SettingsBallObject>(balls, "BallOrange");
        purple = &AddRow<SettingsBallObject>(balls, "BallPurple");
        barrel = &AddRow<SettingsExtraObject>(extras, "Barrel");
        red = &AddRow<SettingsGoalObject>(goals, "red");
        blue = &AddRow<SettingsGoalObject>(goals, "blue");
        harness.RunFrames(1);
    }

    // Reads the file itself and not through LoadJsonFile, which could answer with the built-in
    // level and hide that nothing was written.
    Level Saved(int level) const {
        return LevelJsonFile::Parse(
                   engine::Files::ReadText(harness.DataDir() / ("Level " + std::to_string(level) + ".json")))
            .gameLevel;
    }

    support::HeadlessHarness harness;
    // Members are built before the constructor's body, so the capture also holds what is logged
    // while the editor starts. Exact error counts in the tests therefore include that phase.
    support::LogCapture log;
    SettingsEditor* editor = nullptr;
    engine::UILabel* label = nullptr;
    SettingsBallObject* orange = nullptr;
    SettingsBallObject* purple = nullptr;
    SettingsExtraObject* barrel = nullptr;
    SettingsGoalObject* red = nullptr;
    SettingsGoalObject* blue = nullptr;
};

// The amount a shipped level asks of a goal, 0 when it asks nothing of it.
int ShippedGoal(int level, const std::string& id) {
    // LoadJsonFile prefers a saved level, so the result is the shipped amount only as long as the
    // test has not saved that level.
    for (const LevelJsonData::Goal& goal : SettingsSaveLoadFile::LoadJsonFile(level).gameLevel.goal)
        if (goal.objectToCollectID == id) return goal.amountToCollect;
    return 0;
}

TEST_F(SettingsEditorTest, SelectingALevelShowsItsNumbersAndRowsInThePlaceholders) {
    EXPECT_EQ(label->Text(), "Levels in game: ???");
    // Text that was typed but belongs to no level yet: the selection has to clear it, or it would
    // cover the placeholder with the level's own number.
    editor->movesField->SetText("99");
    editor->SelectLevel("1");
    EXPECT_EQ(editor->SelectedLevel(), 1);
    EXPECT_EQ(editor->movesField->Text(), "");
    EXPECT_EQ(editor->movesField->Placeholder(),
              std::to_string(SettingsSaveLoadFile::LoadJsonFile(1).gameLevel.movesToComplete));
    EXPECT_EQ(editor->stagesField->Placeholder(), "3");
    EXPECT_EQ(orange->inputField->Placeholder(), "25 %");
    EXPECT_EQ(red->amount(), ShippedGoal(1, "red"));
    // Level 1 has neither a blue goal nor a barrel, and a row without an entry shows 0 instead of
    // staying blank.
    EXPECT_EQ(blue->amount(), 0);
    EXPECT_EQ(barrel->inputField->Placeholder(), "0");

    // Level 2 lists no orange ball: that row starts from 0 again, what was typed into it included.
    orange->inputField->SetText("40");
    editor->SelectLevel("2");
    EXPECT_EQ(orange->percentage(), 0);
    EXPECT_EQ(orange->inputField->Placeholder(), "0 %");
    EXPECT_EQ(orange->inputField->Text(), "");
    EXPECT_EQ(blue->amount(), ShippedGoal(2, "blue"));
    EXPECT_EQ(red->amount(), ShippedGoal(2, "red"));
}

TEST_F(SettingsEditorTest, RowEditsFollowTheEditRule) {
    editor->SelectLevel("1");
    // A new colour is appended at the end with its drop chance.
    EXPECT_TRUE(purple->SetBallPercentage("40"));
    ASSERT_EQ(editor->CurentLevel().ballsInGame.size(), 5u);
    EXPECT_EQ(editor->CurentLevel().ballsInGame.back().ballId, "BallPurple");
    EXPECT_EQ(editor->CurentLevel().ballsInGame.back().dropChance, 40);
    // An existing one takes the value in place; 0 removes it.
    orange->SetBallPercentage("10");
    // Index 1 is orange's place in level 1 (red, orange, blue, green), so the edit has neither
    // moved the entry nor added a second one.
    EXPECT_EQ(editor->CurentLevel().ballsInGame[1].dropChance, 10);
    orange->SetBallPercentage("0");
    // The entry goes as a whole instead of staying with a chance of 0: five balls less orange
    // leave four.
    EXPECT_EQ(editor->CurentLevel().ballsInGame.size(), 4u);
    // 0 for a kind the level does not list changes nothing; a positive amount adds it.
    barrel->SetObjectAmount("0");
    EXPECT_TRUE(editor->CurentLevel().objectsInGame.empty());
    barrel->SetObjectAmount("3");
    ASSERT_EQ(editor->CurentLevel().objectsInGame.size(), 1u);
    EXPECT_EQ(editor->CurentLevel().objectsInGame[0].objectsAmount, 3);
    // A negative amount works like 0 and removes the goal, so of level 1's two goals only orange
    // is left.
    red->SetGoalAmount("-1");
    ASSERT_EQ(editor->CurentLevel().goal.size(), 1u);
    EXPECT_EQ(editor->CurentLevel().goal[0].objectToCollectID, "orange");
}

TEST_F(SettingsEditorTest, EmptyOrNonNumericTextChangesNothing) {
    editor->SelectLevel("1");
    // The whole level as one text, so that a change to any written value is noticed, not only to
    // those set below.
    const std::string before = LevelJsonFile::Write(LevelJsonData{editor->CurentLevel()}, -1);
    // Nothing, a word, a fraction and a number with a tail. The last two matter most: "3.5" must
    // not be taken as 3, nor "12x" as 12.
    for (const char* text : {"", "ten", "3.5", "12x"}) {
        editor->SetMoves(text);
        editor->SetStages(text);
        orange->SetBallPercentage(text);
        red->SetGoalAmount(text);
        editor->SelectLevel(text);
    }
    EXPECT_EQ(LevelJsonFile::Write(LevelJsonData{editor->CurentLevel()}, -1), before);
    EXPECT_EQ(editor->SelectedLevel(), 1);
    // Asks only that refusals leave a trace in the log, not which of the texts cause one.
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(SettingsEditorTest, ASavedLevelIsReadBackInsteadOfTheBuiltInOne) {
    editor->SelectLevel("5");
    editor->SetMoves("44");
    editor->SetBallAmount("70");
    blue->SetGoalAmount("3");
    // The three edits so far exist only in the editor's current level.
    EXPECT_FALSE(engine::Files::Exists(SettingsSaveLoadFile::SavedFile(5)));
    ASSERT_TRUE(editor->SaveLevel());
    const std::string text = engine::Files::ReadText(harness.DataDir() / "Level 5.json");
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Level saved = Saved(5);
    EXPECT_EQ(saved.movesToComplete, 44);
    EXPECT_EQ(saved.ballsAmount, 70);
    EXPECT_EQ(saved.stages, 3);  // carried unchanged

    // The detour over level 1 makes the editor drop its copy of level 5, so the 44 and the 3 below
    // come from the file and not from memory.
    editor->SelectLevel("1");
    editor->SelectLevel("5");
    EXPECT_EQ(editor->movesField->Placeholder(), "44");
    EXPECT_EQ(blue->amount(), 3);
    // LoadJsonFile2 still gives the built-in level with its 30 moves: saving puts a file in front
    // of it and does not change it.
    EXPECT_EQ(SettingsSaveLoadFile::LoadJsonFile2(5).gameLevel.movesToComplete, 30);
}

TEST_F(SettingsEditorTest, AFailedSelectionKeepsThePreviousLevelUnderItsOwnNumber) {
    // No level is selected yet, so there is nothing to save. This refusal is the first of the
    // three errors counted at the end.
    EXPECT_FALSE(editor->SaveLevel());
    editor->SelectLevel("2");
    editor->SetMoves("11");
    // Broken JSON under the name of a saved level 3. The selection fails on it and does not fall
    // back to the built-in level 3.
    engine::Files::WriteFileAtomically(harness.DataDir() / "Level 3.json", "{damaged");
    editor->SelectLevel("3");
    editor->SelectLevel("9999");
    EXPECT_EQ(editor->SelectedLevel(), 2);
    // Number and data must belong together: had a failed selection changed only the number, the 11
    // moves would be saved under another level's name.
    ASSERT_TRUE(editor->SaveLevel());
    EXPECT_EQ(Saved(2).movesToComplete, 11);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

}  // namespace

namespace {

TEST(JsonTestSaveTest, KeepsTheFirstInstanceAcrossLoadsAndDestroysLaterOnes) {
    support::HeadlessHarness harness;
    engine::GameObject& first = engine::CreateGameObject("Holder 1");
    auto& kept = first.AddComponent<JsonTestSave>();
    engine::GameObject& second = engine::CreateGameObject("Holder 2");
    second.AddComponent<JsonTestSave>();
    // Taken while the second holder still exists. The Ref turns false once its object is
    // destroyed, where the plain reference would dangle.
    const engine::Ref<engine::GameObject> later(&second);
    harness.RunFrames(1);
    EXPECT_EQ(JsonTestSave::Instance(), &kept);
    EXPECT_FALSE(later);
    // No scene is loaded here; that the kept holder has left the active scene is the sign that it
    // would outlast a load.
    EXPECT_NE(first.GetScene(), &harness.Runtime().Scenes().ActiveScene());
}

}  // namespace

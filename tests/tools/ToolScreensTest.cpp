/*
 * Builds the tool screens directly from the content code and works them by pressing their buttons,
 * without taps or a loaded tool scene. Find searches by name and Press applies it twice, first for
 * the field or row and then for the button inside it, since names such as "Button +" occur in
 * several places. The effects are read from the component that the build function returns or from
 * static state.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/ProgressRun.h"
#include "content/tools/ToolScreens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"
#include "tools/DebugLaunchLevel.h"
#include "tools/LevelUpdateListener.h"
#include "tools/SettingsBallObject.h"
#include "tools/SettingsEditor.h"

namespace {

// The first object of that name below `from` (depth first), or `from` itself when there is none.
engine::Transform& Find(engine::Transform& from, const std::string& name) {
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        engine::Transform& child = from.GetChild(i);
        if (child.GetGameObject().Name() == name) return child;
        // Getting the child itself back means that nothing below it matched, so the search goes on
        // with the next sibling.
        if (engine::Transform* deeper = &Find(child, name); deeper != &child) return *deeper;
    }
    return from;
}

void Press(engine::Transform& root, const std::string& object, const std::string& button) {
    engine::Transform& holder = Find(root, object);
    // A failed ASSERT leaves only Press; the calling test carries on with its next line.
    ASSERT_NE(&holder, &root) << object;
    engine::Transform& found = Find(holder, button);
    ASSERT_NE(&found, &holder) << button;
    found.GetGameObject().GetComponent<engine::Button>()->Press();
}

TEST(ToolScreens, TheSettingsEditorIsWorkedByItsStepButtons) {
    support::HeadlessHarness harness;
    engine::GameObject& root = engine::CreateGameObject("Tools");
    SettingsEditor& editor = content::BuildLevelSettingsEditor(root.GetTransform());
    harness.RunFrames(1);
    engine::Transform& screen = root.GetTransform();
    // Read before the save at the end, after which the same call returns the edited level.
    const int shippedMoves = SettingsSaveLoadFile::LoadJsonFile(1).gameLevel.movesToComplete;
    Press(screen, "Field Level", "Button +");  // level 1
    EXPECT_EQ(editor.SelectedLevel(), 1);
    EXPECT_EQ(editor.movesField->Placeholder(), std::to_string(shippedMoves));
    Press(screen, "Field Moves", "Button -");  // from the shown moves
    EXPECT_EQ(editor.CurentLevel().movesToComplete, shippedMoves - 1);
    // Level 1 has no purple ball, so the step goes from 0 to 1 and appends a new entry at the end
    // of the list.
    Press(screen, "BallPurple", "Button +");
    ASSERT_FALSE(editor.CurentLevel().ballsInGame.empty());
    EXPECT_EQ(editor.CurentLevel().ballsInGame.back().ballId, "BallPurple");
    EXPECT_EQ(editor.CurentLevel().ballsInGame.back().dropChance, 1);
    Press(screen, "Level Settings Editor", "Button Save");
    EXPECT_EQ(SettingsSaveLoadFile::LoadJsonFile(1).gameLevel.movesToComplete, shippedMoves - 1);
}

TEST(ToolScreens, TheDownloadMenuRefusesToStartWithoutSettings) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    engine::GameObject& root = engine::CreateGameObject("Tools");
    LevelUpdateListener& listener = content::BuildLevelDownloadMenu(root.GetTransform());
    harness.RunFrames(1);
    // With a limit of 1 entered, the missing settings are what stops the download.
    Press(root.GetTransform(), "Field Until", "Button +");
    Press(root.GetTransform(), "Download Menu", "Button Download");
    EXPECT_EQ(listener._downloadUntil, 1);
    EXPECT_FALSE(listener.IsRunning());
    EXPECT_TRUE(log.Contains("the settings lack the API endpoint, the owner account, the credential"));
    // A refused start leaves the Download button in place.
    EXPECT_TRUE(Find(root.GetTransform(), "Button Download").GetGameObject().ActiveSelf());
}

}  // namespace

namespace {

TEST(ToolScreens, TheDebugPanelShowsOnlyInDebugModeAndLaunchesTheEnteredLevel) {
    for (const bool debugMode : {false, true}) {
        // Each mode gets a fresh run, with DebugMode set before the panel is built and its first
        // frame runs.
        apptest::ProgressRun run;
        run.settings->DebugMode = debugMode;
        engine::GameObject& root = engine::CreateGameObject("Tools");
        DebugLaunchLevel& launcher = content::BuildDebugPanel(root.GetTransform());
        // The level number is static and carries over between runs, so it is reset for the two
        // steps to end at 2.
        DebugLaunchLevel::SetLevelNum(0);
        run.harness.RunFrames(1);
        EXPECT_EQ(root.GetTransform().GetChild(0).GetGameObject().ActiveSelf(), debugMode);
        // With the panel hidden there is nothing to press.
        if (!debugMode) continue;
        Press(root.GetTransform(), "Field Level", "Button +");
        Press(root.GetTransform(), "Field Level", "Button +");
        EXPECT_EQ(DebugLaunchLevel::LevelNum(), 2);
        EXPECT_EQ(launcher._inputField->Text(), "2");
    }
}

}  // namespace

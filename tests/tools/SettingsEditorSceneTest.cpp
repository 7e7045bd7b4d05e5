/*
 * Opens the level settings editor as a scene and works it with taps and typed keys, which covers
 * the layout of its rows and the way from a typed number to the level data. The fixture opens the
 * scene before each test; a row is found by the id of what it edits, and its number field below
 * it. Scripted input takes effect when a frame runs, so the text and the closing Return each get a
 * frame of their own.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/tools/ToolScenes.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILabel.h"
#include "program/ScreenTaps.h"
#include "support/ScreenTaps.h"
#include "tools/SettingsEditor.h"
#include "tools/SettingsExtraObject.h"
#include "tools/ToolSceneRun.h"

namespace {

// The "LevelSettingsEditor" scene, worked with taps and typing.
class SettingsEditorScene : public testing::Test {
protected:
    SettingsEditorScene() { run.Open(content::ToolScenes::LevelSettingsEditor); }

    // The number field of the row that edits `id`.
    static engine::InputField& RowField(const std::string& id) {
        engine::Transform* field = tooltest::ToolSceneRun::Object(id).GetTransform().Find("Field");
        // A missing row already throws in Object; this adds the row without a number field, so
        // EXPECT_NO_THROW on RowField catches both.
        if (field == nullptr) throw std::runtime_error("the " + id + " row has no field");
        return *field->GetGameObject().GetComponent<engine::InputField>();
    }
    // The run's own TypeInto finds a field by its object's name alone, which cannot tell the rows
    // apart because their fields share the name "Field". The steps are otherwise the same: tap for
    // focus, text, Return.
    void TypeIntoRow(const std::string& id, const std::string& text) {
        support::TapElement(run.harness, RowField(id).GetGameObject());
        engine::InputSystem::Require().ScriptText(text);
        run.harness.RunFrames(1);
        engine::InputSystem::Require().ScriptKey(engine::Key::Return);
        run.harness.RunFrames(1);
    }

    tooltest::ToolSceneRun run;
};

TEST_F(SettingsEditorScene, EveryRowsNameFitsItsPlaceClearOfTheRowsControls) {
    int rows = 0;
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(false)) {
        const auto* name = object->GetComponent<engine::UILabel>();
        if (object->Name() != "Id" || name == nullptr) continue;
        ++rows;
        // Up to half a unit of excess passes: a name that wants 100.5 still fits a place 100 wide.
        EXPECT_LE(name->PreferredSize().x, engine::RectTransform::Of(*object).Size().x + 0.5f)
            << name->Text();
        const engine::Rect place = ScreenTaps::RectOf(*object);
        engine::GameObject& row = object->GetTransform().Parent()->GetGameObject();
        for (engine::Transform* part : row.GetComponentsInChildren<engine::Transform>(false)) {
            engine::GameObject& control = part->GetGameObject();
            // The label overlaps itself and lies within its row, so these two are left out;
            // whatever else the row holds must stay clear of the name.
            if (&control == object || &control == &row) continue;
            EXPECT_FALSE(place.Overlaps(ScreenTaps::RectOf(control)))
                << name->Text() << " covers " << control.Name();
        }
    }
    // Keeps the test from passing on an empty search: if the labels were renamed, the loop would
    // check nothing and report no failure.
    EXPECT_GT(rows, 30);
}

TEST_F(SettingsEditorScene, TypedValuesEditTheLevelAndEveryKindOfTheCatalogueHasARow) {
    run.TypeInto("Field Level", "5");
    SettingsEditor& editor = *engine::FindObjectOfType<SettingsEditor>();
    ASSERT_EQ(editor.SelectedLevel(), 5);
    // Level 5 keeps barrels on its field and collects them.
    EXPECT_EQ(RowField("BarrelRed").Placeholder(), "1");
    EXPECT_EQ(RowField("barrel").Placeholder(), "4");
    for (const char* id :
         {"PetPenguin", "FuguBlue", "flower", "fugu", "ice", "snailShell", "starfish", "treasure"}) {
        EXPECT_NO_THROW(RowField(id)) << id;
    }

    TypeIntoRow("BallOrange", "60");
    const auto& balls = editor.CurentLevel().ballsInGame;
    // Looked up by id because the ball's position depends on whether the level listed it before
    // the edit. The ASSERT guards the dereference that follows.
    const auto orange =
        std::find_if(balls.begin(), balls.end(), [](const auto& b) { return b.ballId == "BallOrange"; });
    ASSERT_NE(orange, balls.end());
    EXPECT_EQ(orange->dropChance, 60);
    EXPECT_EQ(RowField("BallOrange").Text(), "60");

    // A picture of the editor as the developer sees it now.
    const std::filesystem::path folder = std::filesystem::current_path() / "test-output" / "tools";
    std::filesystem::create_directories(folder);
    auto& render = run.harness.Runtime().GetOrAddSystem<engine::RenderSystem>();
    // The backend is switched only for the picture, and the frame after the switch is the one
    // drawn with it, so it has to run before the screenshot is saved.
    render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    run.harness.RunFrames(1);
    EXPECT_TRUE(render.SaveScreenshot(folder / "Level settings editor.png"));
}

}  // namespace

/*
 * Builds the level settings editor: number fields at the top, three scrolled columns of id rows
 * below, and a save button. The rows come from the runtime's catalogue, which KindsOf sorts into
 * balls, other objects and goals; BuildColumn then makes one AddRow per id with the row component
 * that fits the column. Edits travel from a field's end-edit event to a setter on the editor or on
 * the row. The editor keeps Refs to the fields and column holders, so they have to be assigned
 * before it is returned.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/screens/ScreenParts.h"
#include "content/templates/ContentTemplates.h"
#include "content/tools/ToolParts.h"
#include "content/tools/ToolScreens.h"
#include "core/kinds/PrefabName.h"
#include "engine/render/SpriteFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UILabel.h"
#include "field/NormalColoredBallObject.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/QelPlayableDataContainer.h"
#include "tools/SettingsBallObject.h"
#include "tools/SettingsEditor.h"
#include "tools/SettingsExtraObject.h"
#include "tools/SettingsGoalObject.h"

namespace content {

namespace {

constexpr int SortingOrder = 60;
// Columns sit 355 apart at -355, 0 and 355, which leaves a gap of 5 and spans -530 to 530, the
// full 1060 of the window. A wider column needs a wider window and new x values.
constexpr float ColumnWidth = 350.0f;
constexpr float RowHeight = 64.0f;

// The check and the cross are the same disc and differ only in colour.
std::shared_ptr<const engine::Sprite> MarkSprite(engine::Color color) {
    engine::DiscSpec disc;
    disc.size = 32;
    disc.color = color;
    return engine::SpriteFactory::Disc(disc);
}

// The kinds each column edits, in catalogue order: the plain balls (whose template is a coloured ball),
// every other kind that has a goal id (the objects a level keeps on its field), and the goal ids.
struct EditedKinds {
    std::vector<std::string> balls;
    std::vector<std::string> objects;
    std::vector<std::string> goals;
};

// Walks the catalogue once and keeps its order in all three lists. Balls and objects get one id
// per catalogue entry that has goal ids, while a goal id shared by several entries is listed once:
// two objects with the same goal give two object rows and one goal row.
EditedKinds KindsOf(const PlayableObjectPrefabHolder& catalogue) {
    EditedKinds kinds;
    for (const QelPlayableDataContainer& entry : catalogue.Entries()) {
        const std::vector<std::string>* goalIds = entry.GoalId();
        // An entry without goal ids, whether the list is null or empty, appears in none of the
        // columns.
        if (goalIds == nullptr || goalIds->empty()) continue;
        const engine::GameObject* prefab = entry.PrefabGameScene();
        // The template's component decides the column, not the id; an entry without a template
        // counts as an object.
        const bool ball = prefab != nullptr && prefab->GetComponent<NormalColoredBallObject>() != nullptr;
        (ball ? kinds.balls : kinds.objects).push_back(PrefabNameToString(entry.PlayableId()));
        for (const std::string& goal : *goalIds) {
            // Keeps the first appearance of a goal. The search is linear, and it preserves the
            // order that a set would lose.
            if (std::find(kinds.goals.begin(), kinds.goals.end(), goal) == kinds.goals.end())
                kinds.goals.push_back(goal);
        }
    }
    return kinds;
}

// One row: the id, its number field with the step buttons at its sides, and the mark.
template <class Row, class Edit>
void AddRow(engine::Transform& list, const std::string& id, Edit edit,
            const std::shared_ptr<const engine::Sprite>& check,
            const std::shared_ptr<const engine::Sprite>& cross) {
    // Narrower than the column by 20, so a row spans -165 to 165 around its middle; the x values
    // below are measured from there.
    engine::Transform& rowObject = engine::UIBuilder::CreateElement(
                                       list, id, engine::Placement::At({}, {ColumnWidth - 20.0f, RowHeight}))
                                       .GetTransform();
    // The row component takes the id at construction, and the same id names the row's element.
    auto& row = rowObject.GetGameObject().AddComponent<Row>(id);
    engine::UILabel& name =
        screens::AddText(rowObject, "Id", id, engine::Placement::At({-100.0f, 0.0f}, {130.0f, 56.0f}), 17.0f);
    name.SetAlignment(engine::TextAlignment::Left);
    // The longest kind names ("BallChainOrange") shrink to stay clear of the step button.
    name.SetAutoSize(true);
    name.SetFontSizeMax(17.0f);
    name.SetFontSizeMin(10.0f);
    // The field covers 16 to 72. AddNumberField puts its step buttons outside that box, so the
    // space between the id, which ends at -35, and the mark at 148 has to hold them too.
    engine::InputField& field =
        tools::AddNumberField(rowObject, "Field", engine::Placement::At({44.0f, 0.0f}, {56.0f, 44.0f}));
    // AddNumberField makes its labels at size 34 for the large fields; this box is only 44 high.
    // The placeholder is resized as well, as it is what shows while the text is empty.
    for (engine::UILabel* label : {field.TextComponent(), field.PlaceholderComponent()}) {
        if (label != nullptr) label->SetFontSize(22.0f);
    }
    engine::PanelDef markDef;
    markDef.name = "Mark";
    markDef.placement = engine::Placement::At({148.0f, 0.0f}, {22.0f, 22.0f});
    markDef.color = engine::Color::White();
    // A new row starts with the cross; both pictures are handed to the row below so that it can
    // swap them.
    markDef.sprite = cross;
    row.mark = &engine::UIBuilder::CreatePanel(rowObject, markDef);
    row.inputField = &field;
    row.checkMark = check;
    row.crosMark = cross;
    const engine::Ref<Row> ref(&row);
    // Edit is a pointer to a member function of Row taking the text, which lets one template serve
    // the percentage, amount and goal rows. It is copied into the listener together with the Ref.
    field.OnEndEdit().AddListener([ref, edit](const std::string& text) {
        if (Row* alive = ref.Get()) (alive->*edit)(text);
    });
}

// A column of rows of one kind, scrolled when it is longer than the window; the holder is the column.
template <class Row, class Edit>
engine::GameObject& BuildColumn(engine::Transform& window, const std::string& name, float x,
                                const std::vector<std::string>& ids, Edit edit) {
    // With its middle at -200 and a height of 1120 the column runs from 360 down to -760: under
    // the "Balls" field at 440 and above the save button, whose top is at -770.
    engine::Transform& holder = engine::UIBuilder::CreateElement(
                                    window, name, engine::Placement::At({x, -200.0f}, {ColumnWidth, 1120.0f}))
                                    .GetTransform();
    screens::AddText(holder, "Title", name,
                     engine::Placement::At({0.0f, -10.0f}, {ColumnWidth, 60.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}),
                     34.0f);
    engine::ScrollViewDef rows;
    rows.name = "Rows";
    // Hangs from the holder's top edge: 80 for the title plus 1040 for the rows fill the holder's
    // 1120 exactly, so the three numbers change together.
    rows.placement =
        engine::Placement::At({0.0f, -80.0f}, {ColumnWidth, 1040.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    rows.horizontal = false;
    rows.spacing = 6.0f;
    engine::ScrollRect& scroll = engine::UIBuilder::CreateScrollView(holder, rows);
    scroll.SetInertia(false);
    // One pair of sprites is made per column and shared by all its rows, rather than drawn again
    // for each row.
    const auto check = MarkSprite({0.3f, 0.8f, 0.35f, 1.0f});
    const auto cross = MarkSprite({0.9f, 0.3f, 0.3f, 1.0f});
    // Rows go under the scroll view's content, so they are deeper descendants of the returned
    // holder and not its direct children.
    for (const std::string& id : ids) AddRow<Row>(scroll.Content()->GetTransform(), id, edit, check, cross);
    return holder.GetGameObject();
}

}  // namespace

SettingsEditor& BuildLevelSettingsEditor(engine::Transform& parent) {
    engine::Canvas& canvas = screens::BuildScreenCanvas(parent, "Level Settings", SortingOrder);
    screens::LayoutFrame frame = screens::BuildLayoutFrame(canvas.GetTransform(), "Level Settings Editor",
                                                           "Level settings", {1060.0f, 1800.0f});
    engine::Transform& window = frame.window;
    // The component sits on the frame's root, while the widgets are built under the window inside
    // it.
    auto& editor = frame.root.AddComponent<SettingsEditor>();
    const engine::Ref<SettingsEditor> ref(&editor);
    editor.levelsInGames = &screens::AddText(window, "Levels In Game", "",
                                             engine::Placement::At({0.0f, 760.0f}, {600.0f, 60.0f}), 30.0f);

    // Describes one caption and field pair: where it stands, which setter takes its text and which
    // member of the editor keeps the field. A further number needs one more entry, at a free y.
    struct NumberField {
        const char* caption;
        float y;
        void (SettingsEditor::*set)(std::string_view);
        engine::Ref<engine::InputField> SettingsEditor::*field;
    };
    tools::AddCaption(window, "Level", engine::Placement::At({-330.0f, 680.0f}, {200.0f, 70.0f}));
    engine::InputField& levelField =
        tools::AddNumberField(window, "Field Level", engine::Placement::At({0.0f, 680.0f}, {200.0f, 70.0f}));
    // This field selects the level instead of editing a value, and the editor is not given a Ref
    // to it, unlike the three fields below.
    levelField.OnEndEdit().AddListener([ref](const std::string& text) {
        if (SettingsEditor* alive = ref.Get()) alive->SelectLevel(text);
    });
    const NumberField numbers[] = {
        {"Stages", 600.0f, &SettingsEditor::SetStages, &SettingsEditor::stagesField},
        {"Moves", 520.0f, &SettingsEditor::SetMoves, &SettingsEditor::movesField},
        {"Balls", 440.0f, &SettingsEditor::SetBallAmount, &SettingsEditor::ballAmountField}};
    for (const NumberField& number : numbers) {
        tools::AddCaption(window, number.caption,
                          engine::Placement::At({-330.0f, number.y}, {200.0f, 70.0f}));
        engine::InputField& field =
            tools::AddNumberField(window, std::string("Field ") + number.caption,
                                  engine::Placement::At({0.0f, number.y}, {200.0f, 70.0f}));
        // Binds as editor.*(number.field): the member pointer from the table picks which Ref of
        // the editor receives this field.
        editor.*number.field = &field;
        // The setter is copied because the table is a local; a reference to the loop's entry would
        // dangle by the time of an edit.
        field.OnEndEdit().AddListener([ref, set = number.set](const std::string& text) {
            if (SettingsEditor* alive = ref.Get()) (alive->*set)(text);
        });
    }
    // Needs a current runtime whose templates already hold a catalogue, since the pointer is
    // dereferenced here. The ids are read once, so later changes to the catalogue add no rows.
    const EditedKinds kinds = KindsOf(*ContentTemplates::Of(engine::Runtime::Require()).Catalogue());
    // The row type and the setter must belong together, as the setter is a member of that row
    // type; a mismatch fails to compile.
    editor.settingsBallObjectHolder = &BuildColumn<SettingsBallObject>(
        window, "Balls %", -355.0f, kinds.balls, &SettingsBallObject::SetBallPercentage);
    editor.settingsExtraObjectHolder = &BuildColumn<SettingsExtraObject>(
        window, "Objects", 0.0f, kinds.objects, &SettingsExtraObject::SetObjectAmount);
    editor.settingsGoalObjectHolder = &BuildColumn<SettingsGoalObject>(window, "Goals", 355.0f, kinds.goals,
                                                                       &SettingsGoalObject::SetGoalAmount);
    // Right of the middle, level with the tool scene's "Game" button in the lower-left corner.
    screens::AddButton(window, "Button Save", "Save",
                       engine::Placement::At({250.0f, -820.0f}, {360.0f, 100.0f}), screens::AcceptColor)
        .OnClick()
        .AddListener([ref] {
            if (SettingsEditor* alive = ref.Get()) alive->SaveLevel();
        });
    return editor;
}

}  // namespace content

#include <array>
#include <string>

#include "content/screens/ScreenParts.h"
#include "content/tools/ToolParts.h"
#include "content/tools/ToolScreens.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tools/SettingsBallObject.h"
#include "tools/SettingsEditor.h"
#include "tools/SettingsExtraObject.h"
#include "tools/SettingsGoalObject.h"
#include "tools/ToolInputField.h"

namespace content {

namespace {

constexpr int SortingOrder = 60;
constexpr float RowHeight = 70.0f;

constexpr std::array BallIds{"BallRed", "BallOrange", "BallBlue", "BallGreen", "BallPurple"};
constexpr std::array ExtraIds{"Chest", "Stone", "Wood", "Starfish", "SnailShell", "PearlShell", "Flower", "Treasure"};
constexpr std::array GoalIds{"red", "orange", "blue", "green", "purple", "stone", "wood", "chest", "pearl", "penguin"};

std::shared_ptr<const engine::Sprite> MarkSprite(engine::Color color) {
    engine::DiscSpec disc;
    disc.size = 32;
    disc.color = color;
    return engine::SpriteFactory::Disc(disc);
}

// A column of rows of one kind under a holder; each row's field ends its edit into the row.
template <class Row, std::size_t N, class Edit>
engine::GameObject& BuildColumn(engine::Transform& window, const std::string& name, float x,
                                const std::array<const char*, N>& ids, Edit edit) {
    engine::Transform& holder =
        engine::UIBuilder::CreateElement(window, name, engine::Placement::At({x, -150.0f}, {330.0f, 1100.0f}))
            .GetTransform();
    screens::AddText(holder, "Title", name, engine::Placement::At({0.0f, -10.0f}, {330.0f, 60.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}), 34.0f);
    const auto check = MarkSprite({0.3f, 0.8f, 0.35f, 1.0f});
    const auto cross = MarkSprite({0.9f, 0.3f, 0.3f, 1.0f});
    for (std::size_t i = 0; i < N; ++i) {
        const float y = -90.0f - static_cast<float>(i) * RowHeight;
        engine::Transform& rowObject =
            engine::UIBuilder::CreateElement(holder, ids[i], engine::Placement::At({0.0f, y}, {330.0f, RowHeight}, {0.5f, 1.0f}, {0.5f, 1.0f}))
                .GetTransform();
        auto& row = rowObject.GetGameObject().AddComponent<Row>(ids[i]);
        screens::AddText(rowObject, "Id", ids[i], engine::Placement::At({-110.0f, 0.0f}, {150.0f, 60.0f}), 24.0f);
        ToolInputField& field = tools::AddNumberField(rowObject, "Field", engine::Placement::At({65.0f, 0.0f}, {90.0f, 56.0f}));
        engine::PanelDef markDef;
        markDef.name = "Mark";
        markDef.placement = engine::Placement::At({175.0f, 0.0f}, {28.0f, 28.0f});
        markDef.color = engine::Color::White();
        markDef.sprite = cross;
        row.mark = &engine::UIBuilder::CreatePanel(rowObject, markDef);
        row.inputField = &field;
        row.checkMark = check;
        row.crosMark = cross;
        const engine::Ref<Row> ref(&row);
        field.OnEndEdit.Subscribe([ref, edit](const std::string& text) {
            if (Row* alive = ref.Get()) (alive->*edit)(text);
        });
    }
    return holder.GetGameObject();
}

}  // namespace

SettingsEditor& BuildLevelSettingsEditor(engine::Transform& parent) {
    engine::Canvas& canvas = screens::BuildScreenCanvas(parent, "Level Settings", SortingOrder);
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(canvas.GetTransform(), "Level Settings Editor", "Level settings", {1060.0f, 1800.0f});
    engine::Transform& window = frame.window;
    auto& editor = frame.root.AddComponent<SettingsEditor>();
    const engine::Ref<SettingsEditor> ref(&editor);
    editor.levelsInGames = &screens::AddText(window, "Levels In Game", "", engine::Placement::At({0.0f, 760.0f}, {600.0f, 60.0f}), 30.0f);

    struct NumberField {
        const char* caption;
        float y;
        void (SettingsEditor::*set)(std::string_view);
        engine::Ref<ToolInputField> SettingsEditor::*field;
    };
    tools::AddCaption(window, "Level", engine::Placement::At({-330.0f, 680.0f}, {200.0f, 70.0f}));
    ToolInputField& levelField = tools::AddNumberField(window, "Field Level", engine::Placement::At({0.0f, 680.0f}, {200.0f, 70.0f}));
    levelField.OnEndEdit.Subscribe([ref](const std::string& text) {
        if (SettingsEditor* alive = ref.Get()) alive->SelectLevel(text);
    });
    const NumberField numbers[] = {{"Stages", 600.0f, &SettingsEditor::SetStages, &SettingsEditor::stagesField},
                                   {"Moves", 520.0f, &SettingsEditor::SetMoves, &SettingsEditor::movesField},
                                   {"Balls", 440.0f, &SettingsEditor::SetBallAmount, &SettingsEditor::ballAmountField}};
    for (const NumberField& number : numbers) {
        tools::AddCaption(window, number.caption, engine::Placement::At({-330.0f, number.y}, {200.0f, 70.0f}));
        ToolInputField& field = tools::AddNumberField(window, std::string("Field ") + number.caption,
                                                      engine::Placement::At({0.0f, number.y}, {200.0f, 70.0f}));
        editor.*number.field = &field;
        field.OnEndEdit.Subscribe([ref, set = number.set](const std::string& text) {
            if (SettingsEditor* alive = ref.Get()) (alive->*set)(text);
        });
    }
    editor.settingsBallObjectHolder =
        &BuildColumn<SettingsBallObject>(window, "Balls %", -350.0f, BallIds, &SettingsBallObject::SetBallPercentage);
    editor.settingsExtraObjectHolder =
        &BuildColumn<SettingsExtraObject>(window, "Objects", 0.0f, ExtraIds, &SettingsExtraObject::SetObjectAmount);
    editor.settingsGoalObjectHolder =
        &BuildColumn<SettingsGoalObject>(window, "Goals", 350.0f, GoalIds, &SettingsGoalObject::SetGoalAmount);
    screens::AddButton(window, "Button Save", "Save", engine::Placement::At({0.0f, -820.0f}, {360.0f, 110.0f}),
                       screens::AcceptColor)
        .OnClick()
        .AddListener([ref] {
            if (SettingsEditor* alive = ref.Get()) alive->SaveLevel();
        });
    return editor;
}

}  // namespace content

/*
 * Fills four pop-ups with their goal lists. BuildGoalLists is the entry point: it looks up the
 * goals element of three pop-ups, makes the fourth one itself, and passes each to one of the
 * Attach functions. Those build rows with AddRow, then either ready-made slots or one inactive
 * entry, and finish by putting on the goals element the component that ties the parts together.
 * The pop-ups must already exist, since a failed lookup throws std::logic_error.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "content/screens/HudParts.h"
#include "content/screens/HudScreens.h"
#include "content/screens/RowFitter.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "content/templates/ArtPieces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/goals/Goal.h"
#include "ui/goals/GoalData.h"
#include "ui/goals/GoalInfoAmount.h"
#include "ui/goals/GoalStateAmount.h"
#include "ui/goals/GoalsContainer.h"
#include "ui/goals/GoalsData.h"
#include "ui/goals/GoalsInfo.h"
#include "ui/goals/LevelGoalsPopUpLayotPlay.h"

namespace content {

namespace {

using engine::Placement;
using namespace hud;

constexpr engine::Vector2 EntrySize{170.0f, 200.0f};
// Step from one entry to the next, not the gap: AddRow subtracts the entry width, so 190 - 170
// leaves 20 between entries.
constexpr float EntrySpacing = 190.0f;
// The most goals a level's lists are laid out for; the rows shrink to hold them.
constexpr int MaxGoals = 5;

// Finds the element by its path ("PopUp Play" gives "PopUp Play/Window/Goals"), so renaming a
// pop-up, its window or the element shows up only at run time, as the exception.
engine::Transform& Goals(engine::Transform& popUps, const std::string& popUp) {
    engine::Transform* goals = popUps.Find(popUp + "/Window/Goals");
    if (goals == nullptr) throw std::logic_error("The pop-up \"" + popUp + "\" has no goals element");
    return *goals;
}

// A row that lines the list's entries up in the middle of the element, shrunk when they do not fit.
engine::GameObject& AddRow(engine::Transform& goals, const std::string& name = "Goals Row") {
    engine::ListDef row;
    row.name = name;
    row.horizontal = true;
    row.spacing = EntrySpacing - EntrySize.x;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    engine::GameObject& made = engine::UIBuilder::CreateList(goals, row).GetGameObject();
    // The fitter is given the same gap as the list, and the two must stay equal. Five entries need
    // 5 * 170 + 4 * 20 = 930, wider than the 780 of the out-of-moves element; four need 740 and
    // fit.
    made.AddComponent<RowFitter>(row.spacing);
    return made;
}

engine::GameObject& AddIconPlace(engine::Transform& entry) {
    return AddElement(entry, "Icon", Placement::At({0.0f, 30.0f}, {110.0f, 110.0f}));
}

engine::UILabel& AddAmount(engine::Transform& entry, const std::string& name) {
    return AddHudText(entry, name, "0", Placement::At({0.0f, -62.0f}, {150.0f, 64.0f}), 52.0f);
}

// The play pop-up: a row of slots for each possible number of goals, the one that matches shown.
void AttachPlayRows(engine::Transform& goals) {
    std::vector<engine::Ref<GoalsContainer>> rows;
    // The row for `count` goals lands at index count - 1, so the order of the loop matters. All 1
    // + 2 + 3 + 4 + 5 = 15 slots are created up front.
    for (int count = 1; count <= MaxGoals; ++count) {
        engine::GameObject& row = AddRow(goals, "Goals " + std::to_string(count));
        std::vector<engine::Ref<Goal>> slots;
        for (int i = 0; i < count; ++i) {
            engine::GameObject& slot = AddElement(row.GetTransform(), "Goal " + std::to_string(i + 1),
                                                  Placement::At({}, {EntrySize.x, EntrySize.x}));
            slots.emplace_back(&slot.AddComponent<Goal>());
        }
        rows.emplace_back(&row.AddComponent<GoalsContainer>(std::move(slots)));
    }
    goals.GetGameObject().AddComponent<LevelGoalsPopUpLayotPlay>(std::move(rows));
}

// A list of entries with the amount still to collect (or the level's), a check mark for what is done.
void AttachGoalsData(engine::Transform& goals, GoalsData::DataTypes type) {
    engine::GameObject& row = AddRow(goals);
    // The entry hangs beside the row, not inside it, so the inactive template never counts among
    // the row's children.
    engine::Image& entry = AddBox(goals, "Goal Entry", Placement::At({}, EntrySize), BoxColor);
    engine::Transform& t = entry.GetTransform();
    engine::GameObject& icon = AddIconPlace(t);
    engine::UILabel& amount = AddAmount(t, "Amount");
    amount.GetGameObject().AddComponent<GoalStateAmount>(&amount);
    engine::PanelDef mark;
    mark.name = "Select";
    // The same position as the amount from AddAmount: the two overlap, so they are meant to be
    // shown one at a time, and GoalData gets both.
    mark.placement = Placement::At({0.0f, -62.0f}, {64.0f, 64.0f});
    mark.color = engine::Color::White();
    mark.sprite = ArtPieces::Icon(engine::IconShape::Check, GreenColor);
    mark.raycastTarget = false;
    engine::GameObject& select = engine::UIBuilder::CreatePanel(t, mark).GetGameObject();
    entry.GetGameObject().AddComponent<GoalData>(&icon, &amount.GetGameObject(), &select);
    entry.GetGameObject().SetActive(false);
    goals.GetGameObject().AddComponent<GoalsData>(&row, &entry.GetGameObject(), type);
}

// The current level's goals with their full amounts, a border label under the main one.
void AttachGoalsInfo(engine::Transform& goals) {
    engine::GameObject& row = AddRow(goals);
    engine::Image& entry = AddBox(goals, "Goal Info", Placement::At({}, EntrySize), BoxColor);
    engine::Transform& t = entry.GetTransform();
    engine::GameObject& icon = AddIconPlace(t);
    // Made before the main label at the same spot, because later siblings draw on top; swapping
    // the two would put the dark copy over the white one.
    engine::UILabel& border = AddAmount(t, "Amount Border");
    border.SetColor({0.02f, 0.08f, 0.16f, 1.0f});
    engine::UILabel& main = AddAmount(t, "Amount");
    entry.GetGameObject().AddComponent<GoalInfoAmount>(&icon, GoalInfoAmount::TypesAmount::Full, &border,
                                                       &main);
    entry.GetGameObject().SetActive(false);
    goals.GetGameObject().AddComponent<GoalsInfo>(&row, &entry.GetGameObject());
}

}  // namespace

void BuildGoalLists(ScreensCanvases& canvases) {
    engine::Transform& popUps = canvases.popUpLayouts.GetTransform();
    AttachPlayRows(Goals(popUps, "PopUp Play"));
    AttachGoalsData(Goals(popUps, "PopUp Retry"), GoalsData::DataTypes::InspectedLevel);
    AttachGoalsInfo(Goals(popUps, "PopUp Level Goals"));
    engine::Transform* outOfMoves = popUps.Find("PopUp Out Of Moves/Window");
    if (outOfMoves == nullptr) throw std::logic_error("The out-of-moves pop-up has no window");
    // This goals element is created here, not looked up, so a second call would add another one to
    // the window.
    engine::Transform& goals =
        AddElement(*outOfMoves, "Goals", Placement::At({0.0f, -325.0f}, {780.0f, 200.0f}, {0.5f, 1.0f}))
            .GetTransform();
    // The question goes under the goals, above the offers.
    if (engine::Transform* question = outOfMoves->Find("Text")) {
        // Reached only when the window has a "Text" child; without one the move is skipped and
        // nothing throws.
        engine::RectTransform& place = engine::RectTransform::Of(question->GetGameObject());
        place.SetAnchoredPosition({0.0f, -10.0f});
        place.SetSizeDelta({780.0f, 140.0f});
    }
    AttachGoalsData(goals, GoalsData::DataTypes::CurrentLevel);
}

}  // namespace content

#include "content/screens/HudParts.h"
#include "content/screens/RowFitter.h"
#include "content/templates/ArtPieces.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/goals/PanelGameplayGoal.h"
#include "ui/goals/PanelGameplayGoalParticles.h"
#include "ui/goals/PanelGameplayGoals.h"
#include "ui/widgets/InformationState.h"
#include "ui/widgets/InformationStateCounter.h"

namespace content {

namespace {

using engine::Placement;
using namespace hud;

constexpr engine::Vector2 CellSize{150.0f, 220.0f};

// The burst of one arrival: a flash over the icon for the particles' lifetime.
engine::GameObject& AddBurstTemplate(engine::Transform& cell) {
    engine::GameObject& burst =
        AddElement(cell, "Goal Burst", Placement::At({0.0f, 30.0f}, {140.0f, 140.0f}));
    engine::PanelDef flash;
    flash.name = "Flash";
    flash.placement = Placement::Stretch();
    flash.color = engine::Color::White();
    flash.sprite = ArtPieces::Ring({1.0f, 0.95f, 0.6f, 0.9f}, 0.2f);
    flash.raycastTarget = false;
    engine::UIBuilder::CreatePanel(burst.GetTransform(), flash);
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.Settings().playOnAwake = false;
    particles.Settings().startLifetime = {0.35f, 0.35f};
    burst.AddComponent<PanelGameplayGoalParticles>(&particles);
    burst.SetActive(false);
    return burst;
}

// One goal cell, kept inactive as the template the panel copies: the goal's icon, the count under it, the
// check mark that replaces the count, and where bursts go.
engine::GameObject& BuildCellTemplate(engine::Transform& parent) {
    engine::Image& cell = AddBox(parent, "Goal Cell", Placement::At({}, CellSize), BoxColor);
    engine::Transform& t = cell.GetTransform();
    engine::GameObject& icon = AddElement(t, "Icon", Placement::At({0.0f, 30.0f}, {110.0f, 110.0f}));
    engine::UILabel& count =
        AddHudText(t, "Counter", "0", Placement::At({0.0f, -68.0f}, {140.0f, 70.0f}), 56.0f);
    auto& counter = count.GetGameObject().AddComponent<InformationStateCounter>();
    counter.SetLabel(&count);
    engine::PanelDef mark;
    mark.name = "Check Mark";
    mark.placement = Placement::At({0.0f, -66.0f}, {70.0f, 70.0f});
    mark.color = engine::Color::White();
    mark.sprite = ArtPieces::Icon(engine::IconShape::Check, GreenColor);
    mark.raycastTarget = false;
    engine::GameObject& checkMark = engine::UIBuilder::CreatePanel(t, mark).GetGameObject();
    auto& checkState = checkMark.AddComponent<InformationState>();
    engine::GameObject& bursts = AddElement(t, "Particles", Placement::Stretch());
    engine::GameObject& burst = AddBurstTemplate(t);

    auto& goal = cell.GetGameObject().AddComponent<PanelGameplayGoal>();
    goal._icon = &engine::RectTransform::Of(icon);
    goal._particlesContainer = &bursts;
    goal._particles = &burst;
    goal._stateCounter = &counter;
    goal._stateCheckMark = &checkState;
    cell.GetGameObject().SetActive(false);
    return cell.GetGameObject();
}

}  // namespace

// The goal cells in the middle of the top bar, between the moves and the score, in a row: three at full
// size, four or five smaller.
void BuildPanelGameplayGoals(engine::Transform& parent) {
    engine::GameObject& panel = AddElement(parent, "Goals", Placement::At({22.0f, -20.0f}, {485.0f, 230.0f}));
    engine::ListDef row;
    row.name = "Goals Container";
    row.horizontal = true;
    row.spacing = 10.0f;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    engine::GameObject& container = engine::UIBuilder::CreateList(panel.GetTransform(), row).GetGameObject();
    container.AddComponent<RowFitter>(row.spacing);
    auto& goals = panel.AddComponent<PanelGameplayGoals>();
    goals._container = &container;
    goals._goalTemplate = &BuildCellTemplate(panel.GetTransform());
}

}  // namespace content

/*
 * Swaps two panels between two pivots, and hides the home button while they are swapped. Start
 * puts each panel on its own pivot, the pressed tween sends each to the other's, and the released
 * tween sends them back. Finishing a level runs the released tween too, so a swap still in force
 * does not last past the level.
 */
#include "ui/hud/PanelTopGame.h"

#include <stdexcept>

#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/GameMenuContainer.h"

namespace {

// Holds plain references, so it is meant for use within one call; each method fetches a fresh set
// from the Refs.
struct Panels {
    engine::RectTransform& ui;
    engine::RectTransform& helper;
    engine::RectTransform& pivotUi;
    engine::RectTransform& pivotHelper;
};

Panels RequirePanels(const PanelTopGame& top) {
    engine::RectTransform* ui = top._uiPanel.Get();
    engine::RectTransform* helper = top._panelPowerUpHelper.Get();
    engine::RectTransform* pivotUi = top._pivotPowerup.Get();
    engine::RectTransform* pivotHelper = top._pivotPowerupHelper.Get();
    // All four are checked together, so no panel moves when another panel or a pivot is missing.
    if (ui == nullptr || helper == nullptr || pivotUi == nullptr || pivotHelper == nullptr)
        throw std::logic_error("The top panel \"" + top.GetGameObject().Name() +
                               "\" misses a panel or pivot");
    return {*ui, *helper, *pivotUi, *pivotHelper};
}

}  // namespace

void PanelTopGame::OnEnable() {
    EventsHolderCommon::OnLevelFinished.Subscribe(this, &PanelTopGame::OnSetDefaultPositionUi);
}

void PanelTopGame::OnDisable() {
    EventsHolderCommon::OnLevelFinished.Unsubscribe(this, &PanelTopGame::OnSetDefaultPositionUi);
}

void PanelTopGame::Start() {
    Panels panels = RequirePanels(*this);
    // Copies x and y at once without a tween; later moves change only y.
    panels.ui.SetAnchoredPosition(panels.pivotUi.AnchoredPosition());
    panels.helper.SetAnchoredPosition(panels.pivotHelper.AnchoredPosition());
}

void PanelTopGame::AnimationPressedTween() {
    // Comes before the tweens, so a missing home button throws before either panel has started to
    // move.
    ShowHomeButton(false);
    Panels panels = RequirePanels(*this);
    // The pivots are crossed here: the top panel takes the helper's place and the helper takes the
    // top panel's.
    MoveTo(panels.ui, panels.pivotHelper);
    MoveTo(panels.helper, panels.pivotUi);
}

void PanelTopGame::AnimationReleasedTween() {
    ShowHomeButton(true);
    Panels panels = RequirePanels(*this);
    MoveTo(panels.ui, panels.pivotUi);
    MoveTo(panels.helper, panels.pivotHelper);
}

// The parameter is there to match the event; a win and a loss are handled alike.
void PanelTopGame::OnSetDefaultPositionUi(bool /*userWon*/) {
    AnimationReleasedTween();
}

// The panel's current x is kept as the target x. A panel at (10, 0) sent to a pivot at (50, 120)
// ends at (10, 120).
void PanelTopGame::MoveTo(engine::RectTransform& panel, const engine::RectTransform& pivot) const {
    // Along the anchored y, the pivots' own measure, so the panels land on them whatever the screen's size.
    engine::Tweens::Property(
        panel, &engine::RectTransform::AnchoredPosition, &engine::RectTransform::SetAnchoredPosition,
        engine::Vector2{panel.AnchoredPosition().x, pivot.AnchoredPosition().y}, _animationSwitchUIduration);
}

void PanelTopGame::ShowHomeButton(bool show) const {
    GameMenuContainer* menu = GameMenuContainer::Instance();
    // A missing menu and a menu without the button both end as null, so one check covers both.
    engine::GameObject* home = menu != nullptr ? menu->BtnHome() : nullptr;
    if (home == nullptr) throw std::logic_error("The top panel finds no home button");
    home->SetActive(show);
}

/*
 * Shows and hides a block of the in-game menu by event, with the animator's show parameter able to
 * veto hiding. Initialize, the disable event and the clip method all go through the same guarded
 * Disable.
 */
#include "ui/hud/PanelMenuSceneGameHiddenBlocks.h"

#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "engine/anim/ClipMethods.h"
#include "ui/elements/ShowParameter.h"

namespace {

// The initializer exists for its side effect: it registers the clip method during static
// initialization, under the name that clips use.
[[maybe_unused]] const bool clipMethods =
    engine::ClipMethods::Register(&PanelMenuSceneGameHiddenBlocks::Disable, "DisableHiddenBlock");

}  // namespace

void PanelMenuSceneGameHiddenBlocks::Initialize() {
    CanvasElementAbstract::Initialize();
    Disable();
}

void PanelMenuSceneGameHiddenBlocks::SubscribeToEvents() {
    CanvasElementAbstract::SubscribeToEvents();
    EventsHolderPanelGameSceneMenu::OnEnableAllHiddenBlocks.Subscribe(
        this, &PanelMenuSceneGameHiddenBlocks::Enable);
    EventsHolderPanelGameSceneMenu::OnDisableAllHiddenBlocks.Subscribe(
        this, &PanelMenuSceneGameHiddenBlocks::Disable);
}

void PanelMenuSceneGameHiddenBlocks::Disable() {
    // A hide clip may end after the menu was reopened; returning here keeps the block visible.
    if (ShowParameter::Get(_animator, GetGameObject())) return;
    CanvasElementAbstract::Disable();
}

#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"

// A part of the in-game menu that exists only while the menu is open: shown on enable-all-hidden-blocks,
// hidden at the end of its hide clip ("DisableHiddenBlock") unless it has been shown again meanwhile.
class PanelMenuSceneGameHiddenBlocks : public CanvasElementAbstract {
public:
    PanelMenuSceneGameHiddenBlocks() = default;
    explicit PanelMenuSceneGameHiddenBlocks(engine::Animator* animator) : _animator(animator) {}

    // The base, then hidden.
    void Initialize() override;
    // Enable and Disable on the menu's events, for the whole run.
    void SubscribeToEvents() override;
    // Hides the block only while its animator's "Show" is false.
    void Disable() override;

private:
    engine::Ref<engine::Animator> _animator;
};

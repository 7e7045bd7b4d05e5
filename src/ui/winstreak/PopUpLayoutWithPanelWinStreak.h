/*
 * Extends the pop-up layout with one optional panel reference, which Awake switches off after the
 * base's own Awake; nothing in this class switches it on again.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/layouts/PopUpLayout.h"

// A plain pop-up whose streak panel starts hidden.
class PopUpLayoutWithPanelWinStreak : public PopUpLayout {
public:
    PopUpLayoutWithPanelWinStreak() = default;
    explicit PopUpLayoutWithPanelWinStreak(engine::GameObject* winStreakPanel)
        : _winStreakPanel(winStreakPanel) {}

    void Awake() override;

private:
    engine::Ref<engine::GameObject> _winStreakPanel;
};

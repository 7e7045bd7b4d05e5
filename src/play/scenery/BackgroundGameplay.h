#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Shows a stage background's main texture on the first of the stage backgrounds enabled together only: an
// enabled background hides its texture and counts itself, and shows it again when it is the first; any
// background that is disabled resets the count. The count is shared by all, per run.
class BackgroundGameplay : public engine::Component {
public:
    BackgroundGameplay() = default;
    BackgroundGameplay(const BackgroundGameplay&) = default;

    void OnEnable() override;
    void OnDisable() override;

    static int LastStageId();

    // Editor-set.
    engine::Ref<engine::GameObject> _backgroundMainTexture;
};

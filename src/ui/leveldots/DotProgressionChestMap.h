#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The chest at the end of the level bar: appears when shown, opens when the bar has walked to it, and at the
// end of its opening clip (the event "AnimationEventGetReadyToOpenChest") opens the gift layout and has the
// dots redrawn.
class DotProgressionChestMap : public engine::Component {
public:
    DotProgressionChestMap() = default;
    explicit DotProgressionChestMap(engine::Animator* animator) : _animator(animator) {}

    // "Appear"; hears the chest-opens event while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // "Open".
    void AnimationChestMapDotProgress();
    void AnimationEventGetReadyToOpenChest();

private:
    void Trigger(const char* name);

    engine::Ref<engine::Animator> _animator;
};

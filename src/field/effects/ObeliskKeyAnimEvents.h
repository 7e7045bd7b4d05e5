#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The obelisk key's idle: at start and at each end of its idle clips (an animation event) it sets one of
// the two idle triggers at random and plays at one of three speeds. A decoration: it draws on the decoration
// stream, so it never shifts what play draws.
class ObeliskKeyAnimEvents : public engine::Component {
public:
    ObeliskKeyAnimEvents() = default;
    ObeliskKeyAnimEvents(const ObeliskKeyAnimEvents&) = default;

    void Start() override;

    // Bound to the idle clips' events: "Idle" or "Idle2", each half of the time, then a new speed.
    void LaunchNextCollectableAnimation();
    // 0.85, 1 or 1.15, a third of the time each.
    void settingNewSpeed();

private:
    engine::Ref<engine::Animator> animator;
};

#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The collected obelisk key: a glare one time in ten, else its idle (bound to its clips' events).
class ObeliskCollectedKeyAnimEvents : public engine::Component {
public:
    ObeliskCollectedKeyAnimEvents() = default;
    ObeliskCollectedKeyAnimEvents(const ObeliskCollectedKeyAnimEvents&) = default;

    void Start() override { animator = GetComponent<engine::Animator>(); }

    void CheckGlareLaunching();

private:
    engine::Ref<engine::Animator> animator;
};

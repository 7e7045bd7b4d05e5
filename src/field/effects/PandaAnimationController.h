#pragma once

#include "engine/anim/SkeletalAnimation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The red panda of the first levels: it emerges as its object starts and, a second later, looks by the
// level: up on level 1 when the shared flag says so, else down; down on levels 2 and 3; other levels keep
// the emergence. The flag is shared by every panda and keeps its value between levels (per run).
class PandaAnimationController : public engine::Component {
public:
    PandaAnimationController() = default;
    PandaAnimationController(const PandaAnimationController&) = default;

    void Start() override;

    static bool RedPandaEyesUp();
    static void SetRedPandaEyesUp(bool eyesUp);

    // The start-up animation; done once the panda has chosen its look (or its object is gone).
    const engine::Task<>& Emergence() const { return _emergence; }

    // Editor-set.
    engine::Ref<engine::SkeletalAnimation> _skeletonAnimation;

private:
    // Takes handles, not the component: the object may be gone when the delay is over.
    static engine::Task<> Emerge(engine::Ref<engine::SkeletalAnimation> skeleton);

    engine::Task<> _emergence;
};

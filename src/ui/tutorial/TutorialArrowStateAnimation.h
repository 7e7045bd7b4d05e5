#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The hint arrow of a tutorial page: when shown it plays its first clip, then the second; when the tutorial
// panel closes it plays the last one.
class TutorialArrowStateAnimation : public engine::Component {
public:
    TutorialArrowStateAnimation() = default;
    TutorialArrowStateAnimation(const TutorialArrowStateAnimation&) = default;

    void OnEnable() override;
    void OnDisable() override;
    void TutorialAnimationEventClose();

    engine::Ref<engine::Animation> _anim;
    std::vector<std::shared_ptr<const engine::AnimationClip>> _animClip;

private:
    engine::Routine PlaySecondAfterFirst();
    void PlayClip(size_t index);
};

/*
 * Hands the base the last listed clip's length as its wait; the order of the list decides, not
 * which clip is playing.
 */
#include "field/effects/ObjectAnimatorDestroyer.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"

float ObjectAnimatorDestroyer::Lifetime() const {
    const auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) return 0.0f;
    const auto clips = animator->AnimationClips();
    if (clips.empty() || clips.back() == nullptr) return 0.0f;
    return clips.back()->Length();
}

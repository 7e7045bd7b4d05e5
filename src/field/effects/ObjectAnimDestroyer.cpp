/*
 * Gives the base's countdown the default clip's length, without regard to the speed the animation
 * plays at.
 */
#include "field/effects/ObjectAnimDestroyer.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"

float ObjectAnimDestroyer::Lifetime() const {
    const auto* animation = GetComponent<engine::Animation>();
    if (animation == nullptr || animation->Clip() == nullptr) return 0.0f;
    return animation->Clip()->Length();
}

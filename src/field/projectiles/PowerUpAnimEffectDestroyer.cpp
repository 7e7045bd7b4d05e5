/*
 * Follows a target until a running clock reaches the clip length, then destroys the whole effect
 * object.
 */
#include "field/projectiles/PowerUpAnimEffectDestroyer.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void PowerUpAnimEffectDestroyer::SetTargetToFollow(engine::Transform* target, engine::Vector3 offset) {
    delay = 0.0f;
    if (auto* animator = GetComponent<engine::Animator>()) {
        const auto clips = animator->AnimationClips();
        if (!clips.empty() && clips.back() != nullptr) delay = clips.back()->Length();
    }
    readyToFollow = true;
    targetToFollow = target;
    targetOffset = offset;
}

void PowerUpAnimEffectDestroyer::Update() {
    if (!readyToFollow) return;
    // The clock is compared before the frame is added: a 0.5 s clip at 0.2 s frames follows for
    // three updates and ends on the fourth. A lost target leaves the effect in place while time
    // runs on.
    if (delay > currentTime) {
        if (engine::Transform* target = targetToFollow.Get())
            GetTransform().SetPosition(target->Position() + targetOffset);
        currentTime += engine::Time::DeltaTime();
        return;
    }
    readyToFollow = false;
    engine::Destroy(GetGameObject());
}

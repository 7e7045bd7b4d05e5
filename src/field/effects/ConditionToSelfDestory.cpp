/*
 * Start records the starting point for the chosen condition, and Update tests against it each
 * frame. The update in which the condition is met also removes the object and skips the following
 * step.
 */
#include "field/effects/ConditionToSelfDestory.h"

#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

void ConditionToSelfDestory::Start() {
    flagDestory = false;
    // This clears the target, so one handed over before Start runs is dropped; it has to be set
    // afterwards.
    transformToFallow = nullptr;
    if (ConditionType == Condition::Time) {
        timer = 0.0f;
    } else {
        animator = GetComponent<engine::Animator>();
        firstClipName = CurrentClipName();
    }
}

std::string ConditionToSelfDestory::CurrentClipName() {
    engine::Animator* current = animator.Get();
    clipArray = current != nullptr ? current->GetCurrentClips() : decltype(clipArray){};
    if (clipArray.empty() || clipArray.front() == nullptr) return {};
    return clipArray.front()->Name();
}

void ConditionToSelfDestory::Update() {
    if (ConditionType == Condition::Time) {
        if (!flagDestory) {
            // The timer is compared before it is advanced: with a limit of 1.0 and frames of 0.5
            // seconds, the third update removes the object.
            if (TimeTillDestory > timer) {
                timer += engine::Time::DeltaTime();
            } else {
                flagDestory = true;
            }
        }
    } else if (CurrentClipName() != firstClipName) {
        flagDestory = true;
    }
    if (flagDestory) {
        if (_destoryType == DestroyType::Destory) {
            engine::Destroy(GetGameObject());
        } else {
            GetGameObject().SetActive(false);
        }
        return;
    }
    if (engine::Transform* target = transformToFallow.Get()) GetTransform().SetPosition(target->Position());
}

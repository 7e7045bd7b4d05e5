/*
 * Plays a panda's first animation, then picks a looping pose from the level number and a flag held
 * by the runtime. Start hands the skeleton to a task, which reads the level and the flag only
 * after its delay, so a change made during the wait still counts.
 */
#include "field/effects/PandaAnimationController.h"

#include "engine/async/Delay.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/GameObject.h"
#include "level/LevelStorage.h"

namespace {

// The shared look of the pandas, fresh with every runtime.
struct PandaFlag final : engine::RuntimeSystem {
    bool anotherAnimation = false;
};

PandaFlag& Flag() {
    return engine::Runtime::Require().GetOrAddSystem<PandaFlag>();
}

int CurrentLevelNum() {
    LevelStorage* storage = LevelStorage::Instance();
    // Zero stands for no storage or no current level; it matches no branch in Emerge, so the
    // emergence goes on.
    if (storage == nullptr || storage->CurrentLevel() == nullptr) return 0;
    return storage->CurrentLevel()->LevelNum();
}

}  // namespace

bool PandaAnimationController::RedPandaEyesUp() {
    return Flag().anotherAnimation;
}

void PandaAnimationController::SetRedPandaEyesUp(bool eyesUp) {
    Flag().anotherAnimation = eyesUp;
}

void PandaAnimationController::Start() {
    if (_skeletonAnimation.Get() == nullptr) _skeletonAnimation = GetComponent<engine::SkeletalAnimation>();
    _emergence = Emerge(_skeletonAnimation);
}

engine::Task<> PandaAnimationController::Emerge(engine::Ref<engine::SkeletalAnimation> skeleton) {
    if (engine::SkeletalAnimation* animation = skeleton.Get()) animation->SetAnimation("emergence", true);
    const engine::Task<> delay = engine::Delay(1.0);
    co_await delay;
    // The handle is resolved again because the skeleton can go during the wait, which would leave
    // the earlier pointer dangling.
    engine::SkeletalAnimation* animation = skeleton.Get();
    if (animation == nullptr) co_return;
    const int level = CurrentLevelNum();
    if (level == 1) {
        animation->SetAnimation(RedPandaEyesUp() ? "eyes_up" : "eyes_down", true);
    } else if (level == 2 || level == 3) {
        animation->SetAnimation("eyes_down", true);
    }
}

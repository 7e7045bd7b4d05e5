/*
 * Starts the hop clip on each AnimationEndDotProgress event and queues the bounce behind it;
 * without an Animation the calls do nothing.
 */
#include "ui/leveldots/DotPointLevelProgression.h"

#include "core/events/EventsHolderCommon.h"

void DotPointLevelProgression::OnEnable() {
    EventsHolderCommon::OnAnimationEndDotProgress.Subscribe(
        this, &DotPointLevelProgression::AnimationEndDotProgress);
    PlayNextAnimation(Bounce);
}

void DotPointLevelProgression::OnDisable() {
    EventsHolderCommon::OnAnimationEndDotProgress.Unsubscribe(
        this, &DotPointLevelProgression::AnimationEndDotProgress);
}

void DotPointLevelProgression::AnimationEndDotProgress() {
    // Play comes first, because PlayNextAnimation queues behind the clip that is playing at that
    // moment.
    if (engine::Animation* animation = _animation.Get()) animation->Play(GoToNextDot);
    PlayNextAnimation(Bounce);
}

void DotPointLevelProgression::PlayNextAnimation(const std::string& clipName) {
    if (engine::Animation* animation = _animation.Get()) animation->PlayQueued(clipName);
}

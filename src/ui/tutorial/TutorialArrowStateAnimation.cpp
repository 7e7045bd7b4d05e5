/*
 * Times the arrow's clips: showing the arrow starts a routine that waits out the length of the
 * first clip and then plays the second, and the close event plays the last.
 */
#include "ui/tutorial/TutorialArrowStateAnimation.h"

#include "core/events/EventsHolderTutorial.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"

void TutorialArrowStateAnimation::OnEnable() {
    EventsHolderTutorial::OnTutorialAnimationEventClose.Subscribe(
        this, &TutorialArrowStateAnimation::TutorialAnimationEventClose);
    StartCoroutine(PlaySecondAfterFirst());
}

void TutorialArrowStateAnimation::OnDisable() {
    EventsHolderTutorial::OnTutorialAnimationEventClose.Unsubscribe(
        this, &TutorialArrowStateAnimation::TutorialAnimationEventClose);
}

engine::Routine TutorialArrowStateAnimation::PlaySecondAfterFirst() {
    // A missing first clip gives a wait of 0 seconds, after which the second still plays.
    const float firstLength = !_animClip.empty() && _animClip.front() ? _animClip.front()->Length() : 0.0f;
    co_await engine::WaitForSeconds(firstLength);
    PlayClip(1);
}

void TutorialArrowStateAnimation::TutorialAnimationEventClose() {
    // The size is unsigned, so without the empty check the subtraction would wrap around to a huge
    // index.
    if (!_animClip.empty()) PlayClip(_animClip.size() - 1);
}

void TutorialArrowStateAnimation::PlayClip(size_t index) {
    engine::Animation* animation = _anim.Get();
    // An index past the end is ignored, so an arrow with one clip plays nothing after the wait.
    if (animation == nullptr || index >= _animClip.size() || _animClip[index] == nullptr) return;
    animation->Play(_animClip[index]->Name());
}

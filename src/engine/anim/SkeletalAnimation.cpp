/*
 * Plays one clip at a time out of a list searched by name. SetAnimation hands the found clip to
 * the playhead, Animate moves that playhead on each call and then shows its pose, and the query
 * methods read the list or the playhead.
 */
#include "engine/anim/SkeletalAnimation.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// CurrentAnimationName returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string Nothing;

}  // namespace

// The playhead is not copied: a copy plays nothing until it is enabled with a starting animation
// or told to play.
SkeletalAnimation::SkeletalAnimation(const SkeletalAnimation& other)
    : AnimatedComponent(other),
      _animations(other._animations),
      _startingAnimation(other._startingAnimation),
      _startingLoop(other._startingLoop),
      _timeScale(other._timeScale) {}

// The result points into the vector, so it is valid only until AddAnimation next changes the list.
const std::shared_ptr<const AnimationClip>* SkeletalAnimation::Find(std::string_view name) const {
    auto it =
        std::find_if(_animations.begin(), _animations.end(),
                     [&](const std::shared_ptr<const AnimationClip>& clip) { return clip->Name() == name; });
    return it == _animations.end() ? nullptr : &*it;
}

void SkeletalAnimation::AddAnimation(std::shared_ptr<const AnimationClip> clip) {
    // Find reads every entry's name unchecked, so null must stay out of the list.
    if (!clip) return;
    // A replaced clip that is playing plays on, because the playhead shares ownership of it.
    std::erase_if(_animations,
                  [&](const std::shared_ptr<const AnimationClip>& c) { return c->Name() == clip->Name(); });
    _animations.push_back(std::move(clip));
}

bool SkeletalAnimation::HasAnimation(std::string_view name) const {
    return Find(name) != nullptr;
}

float SkeletalAnimation::AnimationDuration(std::string_view name) const {
    const auto* clip = Find(name);
    return clip ? (*clip)->Length() : 0.0f;
}

std::vector<std::string> SkeletalAnimation::AnimationNames() const {
    std::vector<std::string> names;
    for (const auto& clip : _animations) names.push_back(clip->Name());
    return names;
}

bool SkeletalAnimation::SetAnimation(std::string_view name, bool loop) {
    const auto* clip = Find(name);
    if (!clip) {
        Debug::LogWarning("SkeletalAnimation on '" +
                          (IsDestroyed() ? std::string("?") : GetGameObject().Name()) +
                          "': no animation named '" + std::string(name) + "'");
        return false;
    }
    _playhead.Start(*clip, loop);
    return true;
}

void SkeletalAnimation::SetStartingAnimation(std::string name, bool loop) {
    _startingAnimation = std::move(name);
    _startingLoop = loop;
}

void SkeletalAnimation::ClearAnimation() {
    _playhead.Clear();
}

const std::string& SkeletalAnimation::CurrentAnimationName() const {
    return _playhead.HasClip() ? _playhead.Clip()->Name() : Nothing;
}

void SkeletalAnimation::OnPlayerEnabled() {
    // Every enabling starts this animation again from time 0.
    if (!_startingAnimation.empty()) SetAnimation(_startingAnimation, _startingLoop);
}

void SkeletalAnimation::Animate(float deltaTime, float /*unscaledDeltaTime*/) {
    if (!_playhead.HasClip()) return;
    // An event fired during the step may destroy this component, so the reference is tested before
    // any member is read again.
    Ref<Component> self(this);
    // A negative scale counts as 0; at scale 2 a frame of 0.1 seconds moves the clip by 0.2.
    _playhead.Advance(deltaTime * std::max(0.0f, _timeScale), EventsOf(_playhead));
    if (self && IsActiveAndEnabled()) ShowPose(_playhead);
}

}  // namespace engine

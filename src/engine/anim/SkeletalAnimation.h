#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"

namespace engine {

// Stands in for a skeletal character runtime: the character's named animations are plain clips (their tracks
// move the bone objects under the character), one plays at a time, looping or once. When enabled it plays its
// starting animation, if one is set.
class SkeletalAnimation final : public AnimatedComponent {
public:
    SkeletalAnimation() = default;
    SkeletalAnimation(const SkeletalAnimation& other);

    // Adds an animation under the clip's name (replacing one of that name).
    void AddAnimation(std::shared_ptr<const AnimationClip> clip);
    bool HasAnimation(std::string_view name) const;
    // Length in seconds of a named animation; 0 when there is none.
    float AnimationDuration(std::string_view name) const;
    std::vector<std::string> AnimationNames() const;

    // Plays the named animation from its start in place of the current one; false (with a warning) when the
    // character has no such animation, which leaves the current one playing.
    bool SetAnimation(std::string_view name, bool loop);
    void SetStartingAnimation(std::string name, bool loop);
    void ClearAnimation();

    // Empty when nothing plays.
    const std::string& CurrentAnimationName() const;
    bool IsLooping() const { return _playhead.Loops(); }
    // Seconds since the current animation started (not wrapped).
    float TrackTime() const { return _playhead.Time(); }
    // A once-played animation has reached its end (it keeps showing its last frame).
    bool IsComplete() const { return _playhead.HasClip() && _playhead.Ended(); }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Animate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void OnPlayerEnabled() override;

private:
    const std::shared_ptr<const AnimationClip>* Find(std::string_view name) const;

    std::vector<std::shared_ptr<const AnimationClip>> _animations;
    std::string _startingAnimation;
    bool _startingLoop = true;
    float _timeScale = 1.0f;
    ClipPlayhead _playhead;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/anim/ClipBinding.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationSystem;

// Base of the components that play clips (Animator, Animation, SkeletalAnimation): the AnimationSystem
// advances them once per frame while they are active and enabled, and they share here how a clip's events
// reach the object and how its pose is shown.
class AnimatedComponent : public Component {
public:
    // Called by the AnimationSystem each frame, after Update and routines, with the frame's scaled and
    // unscaled delta times.
    virtual void Animate(float deltaTime, float unscaledDeltaTime) = 0;

    // Join and leave the system; players hook in through OnPlayerEnabled and OnPlayerDisabled.
    void OnEnable() final;
    void OnDisable() final;

protected:
    AnimatedComponent() = default;
    // A copy plays nothing yet and is not known to the system until it is enabled.
    AnimatedComponent(const AnimatedComponent& other);

    // Hooks of derived players, run from OnEnable and OnDisable.
    virtual void OnPlayerEnabled() {}
    virtual void OnPlayerDisabled() {}

    // An event sink delivering to this object's components; it tells the playhead to stop once this player is
    // no longer active and enabled (or gone).
    ClipPlayhead::EventSink EventsOf(const ClipPlayhead& playhead);
    // Shows the playhead's clip at its sample time, binding the clip to the object first when it changed.
    void ShowPose(const ClipPlayhead& playhead);

private:
    friend class AnimationSystem;
    uint64_t _systemTicket = 0;  // which registration in the system is this player's current one
    ClipBinding _binding;
};

}  // namespace engine

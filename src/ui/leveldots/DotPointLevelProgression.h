#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The level bar's pointer: bounces on its dot, and plays its hop whenever the bar moves it.
class DotPointLevelProgression : public engine::Component {
public:
    static constexpr const char* Bounce = "Bounce";
    static constexpr const char* GoToNextDot = "DotPointHelperGoToNextDot";

    DotPointLevelProgression() = default;
    explicit DotPointLevelProgression(engine::Animation* animation) : _animation(animation) {}

    // Hears the pointer-moves event while enabled; queues the bounce.
    void OnEnable() override;
    void OnDisable() override;

    // The hop, then the bounce again.
    void AnimationEndDotProgress();
    // Queues a clip after the one playing.
    void PlayNextAnimation(const std::string& clipName);

private:
    engine::Ref<engine::Animation> _animation;
};

#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"

class FaderUi;

namespace engine {
class Scene;
}

namespace content {

// The fader's clip: the cover fades in, the view switches under it (AnimationEventOpenScene), taps go off
// once more (AnimationEventTappingOff), the cover fades out and the fade ends (AnimationEventEnded).
struct FaderClip {
    static constexpr float FadeIn = 0.35f;
    static constexpr float TappingOff = 0.4f;
    static constexpr float End = 0.75f;
    static std::shared_ptr<const engine::AnimationClip> Make();
};

// The fader on its own canvas above every screen: a dark cover that takes every tap while it is shown.
FaderUi& BuildFader(engine::Scene& scene);

}  // namespace content

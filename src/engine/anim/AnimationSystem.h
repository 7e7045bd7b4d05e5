#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class AnimatedComponent;

// Advances, in the animation phase of each frame, every active and enabled clip player (in the order they
// were enabled) and then every tween. Added to the runtime by the first player enabled or tween created.
class AnimationSystem final : public RuntimeSystem {
public:
    // The current runtime's system, added if missing; throws without a runtime.
    static AnimationSystem& Require();
    // The current runtime's system, or null.
    static AnimationSystem* Current();

    void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

    TweenManager& Tweens() { return _tweens; }

    void Register(AnimatedComponent& player);
    void Unregister(AnimatedComponent& player);

private:
    struct Entry {
        Ref<AnimatedComponent> player;
        uint64_t ticket;
    };
    bool IsCurrent(const Entry& entry) const;

    std::vector<Entry> _players;
    uint64_t _nextTicket = 1;
    TweenManager _tweens;
};

}  // namespace engine

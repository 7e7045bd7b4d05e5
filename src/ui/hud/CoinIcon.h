#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

// The coin at the top of the game view: each arriving coin restarts its clip and leaves a burst.
class CoinIcon : public engine::Component {
public:
    CoinIcon() = default;
    CoinIcon(const CoinIcon&) = default;

    void LaunchBuyAnimation();
    void CreateParticle();

    // Editor-set: the icon with its clip, the burst template and where bursts go.
    engine::Ref<engine::GameObject> _iconImage;
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::GameObject> _particlesContainer;
};

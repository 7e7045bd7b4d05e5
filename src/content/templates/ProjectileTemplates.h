#pragma once

#include "content/templates/TemplateSet.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

namespace content {

// The parts of the power-ups' projectile kinds: the pistol's bullet and the three rockets fly on a path
// follower; the rockets' explosion plays a short burst whose end removes it.
class ProjectileTemplates {
public:
    // The rockets' routes have this many points: the start, two inner points and the target.
    static constexpr int RocketRoutePoints = 4;
    static constexpr float BulletSpeed = 25.0f;
    static constexpr float ExplosionSeconds = 0.5f;

    // True when it gave the kind's template (`object`, with its art under `sprites`) its parts.
    static bool Attach(TemplateSet& set, PrefabName kind, engine::GameObject& object,
                       engine::GameObject& sprites);
};

}  // namespace content

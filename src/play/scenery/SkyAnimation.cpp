/*
 * Moves the sky in a loop of tweens: each one runs to the high mark, and its completion puts the
 * sky at the low mark and calls Slide for the next.
 */
#include "play/scenery/SkyAnimation.h"

#include <cmath>

#include "engine/runtime/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

float SkyAnimation::MarkX(const engine::GameObject& mark) const {
    const engine::Vector3 world = mark.GetTransform().Position();
    const engine::Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->InverseTransformPoint(world).x : world.x;
}

void SkyAnimation::Slide() {
    const engine::GameObject* low = minPosX.Get();
    const engine::GameObject* high = maxPosX.Get();
    if (low == nullptr || high == nullptr) {
        engine::Debug::LogError("\"" + GetGameObject().Name() + "\" has no sky bounds to slide between");
        return;
    }
    engine::Transform& transform = GetTransform();
    const float target = MarkX(*high);
    // Time is distance over speed: from -20 to 30 at speed 10 takes 5 seconds. A first slide begun
    // between the marks gets a shorter time, so the pace stays the same.
    const float duration = speed > 0.0f ? std::fabs(transform.LocalPosition().x - target) / speed : 0.0f;
    engine::Tweens::LocalMoveX(transform, target, duration).OnComplete([this] {
        // The marks are fetched again because they may be gone by the time the tween ends; the
        // loop then stops quietly.
        const engine::GameObject* start = minPosX.Get();
        const engine::GameObject* end = maxPosX.Get();
        if (start == nullptr || end == nullptr) return;
        engine::Transform& own = GetTransform();
        const engine::Vector3 position = own.LocalPosition();
        own.SetLocalPosition({MarkX(*start), position.y, position.z});
        // Bounds at one place leave nothing to slide, and endless empty tweens would spin.
        if (MarkX(*start) != MarkX(*end)) Slide();
    });
}
